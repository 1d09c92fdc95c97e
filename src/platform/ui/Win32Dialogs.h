#pragma once
// The standard boxes of the Dialogs port as Windows message boxes, and the risk question as a dialog
// box of its own (RiskQuestionDialog).

#include "platform/ports/Dialogs.h"

namespace vandrel::ui {

class Win32Dialogs : public Dialogs {
 public:
  void showPlain(const std::string& text) override;
  void showError(const std::string& text) override;
  bool confirm(const std::string& question) override;
  bool confirmRisk(const RiskQuestion& question) override;
  bool offerAbort(const std::string& question) override;
};

}  // namespace vandrel::ui
