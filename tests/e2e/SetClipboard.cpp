// Puts the UTF-8 text of the file named by the first argument on the clipboard, as Unicode text.
// Exit code 0 when it is there.
#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/win32/Utf16.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) return 2;
  const std::wstring text = vandrel::win32::toUtf16(
      std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return 1;
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) return 1;
  const bool done = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
  if (!done) GlobalFree(memory);
  return done ? 0 : 1;
}
