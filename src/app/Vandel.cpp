// Program entry. The four windows and the message loop arrive with the command bar; until then the
// program only proves that it starts as a Windows GUI program and ends cleanly.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return 0;
}
