#pragma once
// Boxes answered from a script: each question takes the next answer (no answer left: No or Cancel), and
// every box is recorded as "kind: text"; a risk question is kept whole as well. `whileOpen` runs inside
// every question before it is answered, as the message loop of a modal box runs the program's messages.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ports/Dialogs.h"

namespace vandrel::fakes {

class ScriptedDialogs : public Dialogs {
 public:
  void showPlain(const std::string& text) override { shown.push_back("plain: " + text); }
  void showError(const std::string& text) override { shown.push_back("error: " + text); }
  bool confirm(const std::string& question) override { return answer("confirm: " + question); }
  bool confirmRisk(const RiskQuestion& question) override {
    risks.push_back(question);
    return answer("risk: " + question.text);
  }
  bool offerAbort(const std::string& question) override { return answer("abort: " + question); }

  std::deque<bool> answers;
  std::vector<std::string> shown;
  std::vector<RiskQuestion> risks;  // each one whole, its text in `shown` as well
  std::function<void()> whileOpen;

 private:
  bool answer(std::string box) {
    shown.push_back(std::move(box));
    if (whileOpen) whileOpen();
    if (answers.empty()) return false;
    bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
};

}  // namespace vandrel::fakes
