#include <windows.h>
#include <gtest/gtest.h>

#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Collation.h"

namespace vandrel::win32 {

namespace {
int order(const std::string& a, const std::string& b) { return a < b ? -1 : (a == b ? 0 : 1); }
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
    EXPECT_EQ(order(collation.sortKey(c.a), collation.sortKey(c.b)), c.order) << c.a << " " << c.b;
}

// The keys must order every pair as the locale's own comparison does, or sorted word lists would differ
// from what the user's locale says.
TEST(Win32Collation, KeysOrderPairsAsCompareStringExDoes) {
  const char* words[] = {"mail",         "Mail", "MAIL",         "mail2", "mail-box", "mailbox",
                         "co-op",        "coop", "\xC3\xA4pfel", "Apfel", "zebra",    "Zebra",
                         "10",           "9",    "_x",           "x_",    "\xC3\x9F", "ss",
                         "\xE6\x97\xA5", "a b",  "ab",           ""};
  Win32Collation collation;
  for (const char* a : words) {
    for (const char* b : words) {
      const std::wstring wa = toUtf16(a), wb = toUtf16(b);
      const int locale =
          CompareStringEx(LOCALE_NAME_USER_DEFAULT, NORM_IGNORECASE, wa.data(), static_cast<int>(wa.size()),
                          wb.data(), static_cast<int>(wb.size()), nullptr, nullptr, 0) -
          CSTR_EQUAL;
      EXPECT_EQ(order(collation.sortKey(a), collation.sortKey(b)), locale) << a << " / " << b;
    }
  }
}

// A huge word must not take many times its size: its key is held by the sorted word list.
TEST(Win32Collation, ALongTextGetsAKeyOfTheSizeItNeeds) {
  Win32Collation collation;
  const std::string longB = std::string(200000, 'a') + "b", longC = std::string(200000, 'A') + "c";
  const std::string keyB = collation.sortKey(longB), keyC = collation.sortKey(longC);
  EXPECT_TRUE(keyB < keyC);  // not EXPECT_LT: a failure would print both keys
  EXPECT_LE(keyB.capacity(), keyB.size() + 16);
  EXPECT_LT(keyB.size(), 4 * longB.size());
}

}  // namespace vandrel::win32
