#include <gtest/gtest.h>

#include "text/TextFileBytes.h"

namespace vandrel {
namespace {

// Stands for the ANSI code page: marks what it converted.
std::string FakeAnsi(std::string_view bytes) { return "ansi[" + std::string(bytes) + "]"; }

TEST(TextFromFileBytes, Utf8WithOrWithoutMarkElseAnsi) {
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"C:\\a\r\n\r\nnp", "C:\\a\r\n\r\nnp"},
      {"\xEF\xBB\xBF"
       "C:\\\xD0\xB4\xD0\xBE\xD0\xBC",
       "C:\\\xD0\xB4\xD0\xBE\xD0\xBC"},
      {"C:\\\xD0\xB4\xD0\xBE\xD0\xBC\r\n", "C:\\\xD0\xB4\xD0\xBE\xD0\xBC\r\n"},
      {"C:\\caf\xE9", "ansi[C:\\caf\xE9]"},
      {"\xC3\xA9\xE9", "ansi[\xC3\xA9\xE9]"},  // one bad sequence makes the whole file ANSI
      {"\xED\xA0\x80", "ansi[\xED\xA0\x80]"},  // an encoded surrogate is no UTF-8
      {"\xEF\xBB\xBF"
       "caf\xE9",
       "caf\xE9"},  // the mark is taken at its word
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB", "ansi[\xEF\xBB]"},  // half a mark
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TextFromFileBytes(c.bytes, FakeAnsi), c.text) << ::testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace vandrel
