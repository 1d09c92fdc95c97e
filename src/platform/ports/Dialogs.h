#pragma once
// The standard boxes, as the core asks for them. Each is modal and returns when it is answered.

#include <string>

namespace vandrel {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Results and refusals: no icon, one OK button, the program's title as caption.
  virtual void showPlain(const std::string& text) = 0;
  // An error the operation reports itself: error icon, one OK button, the program's title as caption.
  virtual void showError(const std::string& text) = 0;
  // The standard confirmation: caption "Confirm", question icon, Yes (default) and No (Escape). True for Yes.
  virtual bool confirm(const std::string& question) = 0;
  // The standard confirmation for a question whose Yes carries a risk: as `confirm`, with No the default,
  // so that Enter pressed without reading declines. True for Yes.
  virtual bool confirmRisk(const std::string& question) = 0;
  // The offer to abort a pending shutdown: the confirmation kind with OK (default) and Cancel (Escape), in
  // the manager panel's colours, its top-left corner at that of the virtual desktop. True for OK.
  virtual bool offerAbort(const std::string& question) = 0;
};

}  // namespace vandrel
