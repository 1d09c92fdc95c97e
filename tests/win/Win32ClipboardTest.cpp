#include <windows.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win32/Win32Clipboard.h"

namespace vandrel::win32 {
namespace {

// Puts `text` on the clipboard as Unicode text; nothing at all when null.
bool PutOnClipboard(const wchar_t* text) {
  if (!OpenClipboard(nullptr)) return false;
  bool done = EmptyClipboard();
  if (done && text) {
    const std::size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    done = data != nullptr;
    if (done) {
      std::memcpy(GlobalLock(data), text, bytes);
      GlobalUnlock(data);
      done = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
      if (!done) GlobalFree(data);
    }
  }
  CloseClipboard();
  return done;
}

TEST(Win32Clipboard, ReadsItsUnicodeTextAndNothingWhenItHoldsNone) {
  ASSERT_TRUE(PutOnClipboard(L"line \u00E9\r\nnext"));
  EXPECT_EQ(Win32Clipboard().text(), "line \xC3\xA9\r\nnext");
  ASSERT_TRUE(PutOnClipboard(nullptr));
  EXPECT_EQ(Win32Clipboard().text(), "");
}

}  // namespace
}  // namespace vandrel::win32
