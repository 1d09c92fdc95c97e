#include "platform/ui/MessageBoxes.h"

#include <windows.h>

#include "platform/ErrorReportText.h"
#include "platform/ProcessLog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/ProgramFile.h"
#include "platform/win32/Utf16.h"
#include "text/LongRunWrap.h"

namespace vandrel::ui {

namespace {

// The box breaks lines only at blanks: a longer run, such as a deep path, is broken here.
constexpr std::size_t kLongestLine = 80;

// Logged first, so that the log has it however the box ends.
void ShowBox(const std::string& text, UINT icon, LogKind kind) {
  ReportToLog({.kind = kind, .text = text});
  // No owner but task-modal: every window of the program waits for the answer, as for a dialog of its own.
  if (!MessageBoxW(nullptr, win32::toUtf16(WrapLongRuns(text, kLongestLine)).c_str(), ProgramTitle().c_str(),
                   MB_OK | icon | MB_TASKMODAL | MB_SETFOREGROUND))
    win32::traceFailure(L"MessageBoxW", GetLastError());  // nowhere left to tell the user
}

}  // namespace

std::wstring ProgramTitle() {
  std::wstring name = win32::toUtf16(win32::ProgramPath());
  name.erase(0, name.find_last_of(L"\\/") + 1);
  if (auto dot = name.find_last_of(L'.'); dot != std::wstring::npos) name.erase(dot);
  return name;
}

void ShowPlainMessage(const std::string& text) { ShowBox(text, 0, LogKind::MessageBox); }

bool AskYesNo(const std::string& question) {
  return ShowMessageDialog(question, {.caption = L"Confirm",
                                      .buttonsAndIcon = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1,
                                      .escapeAnswer = IDNO}) == IDYES;
}

void ShowErrorBox(const std::string& text) { ShowBox(ErrorReportText(text), MB_ICONSTOP, LogKind::ErrorBox); }

}  // namespace vandrel::ui
