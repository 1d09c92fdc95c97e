#include <gtest/gtest.h>

#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

TEST(Utf16, RoundTripsNonAsciiText) {
  const char* texts[] = {"", "plain", "C:\\Users\\J\xC3\xBCrgen\\\xE6\x97\xA5\xE8\xA8\x98.txt",
                         "\xF0\x9F\x98\x80"};
  for (const char* t : texts) EXPECT_EQ(toUtf8(toUtf16(t)), t);
  EXPECT_EQ(toUtf16("\xC3\xA4"), L"\u00e4");
}

}  // namespace vandrel::win32
