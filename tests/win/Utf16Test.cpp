#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "platform/Error.h"
#include "platform/win32/Utf16.h"
#include "text/Utf8Text.h"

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

std::string Units(std::u16string_view text) {
  std::string units;
  for (char16_t unit : text) units += " " + std::to_string(unit);
  return units;
}

// The portable conversion, which makes the completion lists off the interface thread, gives what the
// system's gives, also where the bytes are not UTF-8: every text of one and two bytes, and every three
// bytes after the lead bytes whose second byte has a narrowed range or none.
TEST(Utf16, ThePortableConversionAgreesWithTheSystems) {
  auto expectAgreement = [](const std::string& bytes) {
    std::u16string portable;
    AppendUtf16(portable, bytes);
    const std::wstring system = toUtf16(bytes);
    const std::u16string_view systems(reinterpret_cast<const char16_t*>(system.data()), system.size());
    if (systems != portable)
      ADD_FAILURE() << ::testing::PrintToString(bytes) << ": the system's " << Units(systems) << ", ours "
                    << Units(portable);
  };
  for (int first = 0; first < 256 && !::testing::Test::HasFailure(); ++first) {
    expectAgreement(std::string(1, static_cast<char>(first)));
    for (int second = 0; second < 256; ++second) {
      const std::string two{static_cast<char>(first), static_cast<char>(second)};
      expectAgreement(two);
      if (first == 0xE0 || first == 0xE1 || first == 0xED || first == 0xF0 || first == 0xF4 || first == 0xF5)
        for (int third = 0; third < 256; ++third) expectAgreement(two + static_cast<char>(third));
    }
  }
  for (const char* fourBytes : {"\xF0\x9F\x98\x80", "\xF0\x9F\x98(", "\xF4\x8F\xBF\xBF", "\xF1\x80\x80\xC0"})
    expectAgreement(fourBytes);
}

}  // namespace vandrel::win32
