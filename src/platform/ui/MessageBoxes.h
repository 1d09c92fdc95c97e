#pragma once
// The program's two standard boxes. Both carry the program's title (the program file's name without its
// extension) and are modal to all of the program's windows. What the plain box and the error box say
// goes to the log as well (ReportToLog); a question does not.

#include <string>

namespace vandrel::ui {

std::wstring ProgramTitle();
// Results and refusals: no icon, one OK button.
void ShowPlainMessage(const std::string& text);
// The standard confirmation: caption "Confirm", question icon, Yes (the default) and No, Escape answering
// No; true for Yes.
bool AskYesNo(const std::string& question);
// The general error report: stop icon, the text with the closing period of ErrorReportText.
void ShowErrorBox(const std::string& text);

}  // namespace vandrel::ui
