#include "platform/win32/Win32Collation.h"

#include <gtest/gtest.h>

namespace vandrel::win32 {

namespace {
int sign(int n) { return (n > 0) - (n < 0); }
}  // namespace

TEST(Win32Collation, OrdersByTheLocaleIgnoringCase) {
  const struct {
    const char* a;
    const char* b;
    int order;
  } cases[] = {
      {"\xC3\x84", "\xC3\xA4", 0},  // Ä, ä: case is ignored beyond A to Z as well
      {"Mail", "mail", 0},
      {"apple", "Banana", -1},  // by letters, where a byte order would put B first
      {"Banana", "apple", 1},
      {"\xC3\xA4pfel", "Zebra", -1},  // ä sorts with a, not after z
      {"", "a", -1},
  };
  Win32Collation collation;
  for (const auto& c : cases)
    EXPECT_EQ(sign(collation.compareIgnoreCase(c.a, c.b)), c.order) << c.a << " " << c.b;
}

}  // namespace vandrel::win32
