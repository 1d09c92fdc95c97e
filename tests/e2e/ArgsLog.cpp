// Stand-in for a program that takes typed arguments: each start appends the arguments its C runtime
// read, UTF-8, one a line, and then a line "--", to "args.log" beside the program. A window program, so
// that no console takes the focus from the bar.
#include "BesideProgram.h"
#include "platform/win32/Utf16.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  std::string lines;
  for (int i = 1; i < __argc; ++i) lines += vandrel::win32::toUtf8(__wargv[i]) + "\n";
  return vandrel::e2e::AppendTo(vandrel::e2e::BesideProgram(L"args.log"), lines + "--\n") ? 0 : 1;
}
