#include "platform/ui/Win32Dialogs.h"

#include "platform/ProcessLog.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Palette.h"
#include "platform/ui/RiskQuestionDialog.h"

namespace vandrel::ui {

void Win32Dialogs::showPlain(const std::string& text) { ShowPlainMessage(text); }

void Win32Dialogs::showError(const std::string& text) {
  ReportToLog({.kind = LogKind::ErrorBox, .text = text});
  const std::wstring title = ProgramTitle();
  ShowMessageDialog(text, {.caption = title.c_str(), .buttonsAndIcon = MB_OK | MB_ICONERROR});
}

bool Win32Dialogs::confirm(const std::string& question) { return AskYesNo(question); }

bool Win32Dialogs::confirmRisk(const RiskQuestion& question) { return AskRiskQuestion(question); }

bool Win32Dialogs::offerAbort(const std::string& question) {
  const POINT desktopCorner{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)};
  return ShowMessageDialog(question, {.caption = L"Confirm",
                                      .buttonsAndIcon = MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1,
                                      .background = palette::WindowBackground,
                                      .text = palette::Silver,
                                      .topLeft = desktopCorner}) == IDOK;
}

}  // namespace vandrel::ui
