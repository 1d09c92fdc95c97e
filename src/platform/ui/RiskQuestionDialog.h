#pragma once
// The question whose Yes carries a risk, as the Dialogs port asks it: a dialog box of the system's kind,
// so that its keys are the system's (Tab, Enter for the default button, Escape, the underlined letters),
// with the question icon, the text, the entries in a read-only list that scrolls, the question, and Yes
// and No, No the default and Escape's answer. It is painted in the program's palette, which follows the
// high-contrast setting, at the scale of its display, and is modal to all of the thread's windows, as a
// task-modal message box is.

#include "platform/ports/Dialogs.h"

namespace vandrel::ui {

// True for Yes. Raises vandrel::Error when the dialog cannot be shown, so that nothing is taken for
// an answer.
bool AskRiskQuestion(const RiskQuestion& question);

}  // namespace vandrel::ui
