#pragma once
// The standard boxes, as the core asks for them. Each is modal and returns when it is answered.

#include <string>
#include <vector>

namespace vandrel {

// A question whose Yes carries a risk, with what it concerns listed: every entry in full, one after the
// other, in a list that scrolls when it is long.
struct RiskQuestion {
  std::string text;                  // above the list
  std::vector<std::string> entries;  // none: no list
  std::string question;              // below the list
  bool operator==(const RiskQuestion&) const = default;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Results and refusals: no icon, one OK button, the program's title as caption.
  virtual void showPlain(const std::string& text) = 0;
  // An error the operation reports itself: error icon, one OK button, the program's title as caption.
  virtual void showError(const std::string& text) = 0;
  // The standard confirmation: caption "Confirm", question icon, Yes (default) and No (Escape). True for Yes.
  virtual bool confirm(const std::string& question) = 0;
  // The confirmation for a question whose Yes carries a risk: caption "Confirm", question icon, the text,
  // the list and the question in the program's colours, Yes and No, No the default (Enter pressed
  // without reading declines) and Escape's answer. True for Yes.
  virtual bool confirmRisk(const RiskQuestion& question) = 0;
  // The offer to abort a pending shutdown: the confirmation kind with OK (default) and Cancel (Escape), in
  // the manager panel's colours, its top-left corner at that of the virtual desktop. True for OK.
  virtual bool offerAbort(const std::string& question) = 0;
};

}  // namespace vandrel
