#include <windows.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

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

TEST(Win32Clipboard, ReadsItsUnicodeTextUpToTheLimitAndTellsNoTextFromTooMuch) {
  ASSERT_TRUE(PutOnClipboard(L"line \u00E9\r\nnext"));
  const ClipboardText text = Win32Clipboard().text(12);
  EXPECT_EQ(text.kind, ClipboardText::Kind::Text);
  EXPECT_EQ(text.text, "line \xC3\xA9\r\nnext");
  EXPECT_EQ(Win32Clipboard().text(11).kind, ClipboardText::Kind::TooLarge);
  // A text of many megabytes comes as too large, without its text.
  ASSERT_TRUE(PutOnClipboard(std::wstring(8 * 1024 * 1024, L'x').c_str()));
  const ClipboardText large = Win32Clipboard().text(16 * 1024);
  EXPECT_EQ(large.kind, ClipboardText::Kind::TooLarge);
  EXPECT_EQ(large.text, "");
  ASSERT_TRUE(PutOnClipboard(nullptr));
  EXPECT_EQ(Win32Clipboard().text(16 * 1024).kind, ClipboardText::Kind::NoText);
}

}  // namespace
}  // namespace vandrel::win32
