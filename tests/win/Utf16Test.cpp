#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "platform/Error.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

TEST(Utf16, RoundTripsNonAsciiText) {
  const char* texts[] = {"", "plain", "C:\\Users\\J\xC3\xBCrgen\\\xE6\x97\xA5\xE8\xA8\x98.txt",
                         "\xF0\x9F\x98\x80"};
  for (const char* t : texts) EXPECT_EQ(toUtf8(toUtf16(t)), t);
  EXPECT_EQ(toUtf16("\xC3\xA4"), L"\u00e4");
}

// Every conversion call takes its count from here: beyond INT_MAX the cast would wrap to a negative or
// shorter count, so the text is refused instead.
TEST(Utf16, ALengthBeyondTheCallsIntCountIsRefused) {
  EXPECT_EQ(ConversionLength(0), 0);
  EXPECT_EQ(ConversionLength(INT_MAX), INT_MAX);
  for (std::size_t length : {std::size_t{INT_MAX} + 1, std::size_t{UINT32_MAX} + 1, SIZE_MAX}) {
    try {
      ConversionLength(length);
      ADD_FAILURE() << length;
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), "The text of " + std::to_string(length) + " characters is too long to convert");
    }
  }
}

}  // namespace vandrel::win32
