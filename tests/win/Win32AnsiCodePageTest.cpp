#include <windows.h>
#include <gtest/gtest.h>

#include "platform/win32/Win32AnsiCodePage.h"

namespace vandrel::win32 {
namespace {

// The prefix runs with the Western European code page, as an English or German Windows does.
TEST(Win32AnsiCodePage, KeepsWhatFitsAndRefusesTheRest) {
  ASSERT_EQ(GetACP(), 1252u);
  Win32AnsiCodePage ansi;
  EXPECT_EQ(ansi.toUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(ansi.fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");
  EXPECT_EQ(ansi.fromUtf8(""), "");
  EXPECT_EQ(ansi.fromUtf8("\xCE\xB1"), std::nullopt);          // Greek alpha
  EXPECT_EQ(ansi.fromUtf8("\xC4\x81"), std::nullopt);          // a with macron: no best-fit "a"
  EXPECT_EQ(ansi.fromUtf8("\xF0\x9F\x98\x80"), std::nullopt);  // beyond the BMP
}

}  // namespace
}  // namespace vandrel::win32
