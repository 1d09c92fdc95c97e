#include <gtest/gtest.h>

#include "fakes/Latin1CodePage.h"
#include "text/TextFileBytes.h"

namespace vandrel {
namespace {

TEST(TextFromFileBytes, Utf8WithOrWithoutMarkElseAnsi) {
  fakes::Latin1CodePage codePage;
  const AnsiToUtf8 ansi = [&codePage](std::string_view bytes) { return codePage.toUtf8(bytes); };
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"C:\\a\r\n\r\nnp", "C:\\a\r\n\r\nnp"},
      {"\xEF\xBB\xBF"
       "C:\\\xD0\xB4\xD0\xBE\xD0\xBC",
       "C:\\\xD0\xB4\xD0\xBE\xD0\xBC"},
      {"C:\\\xD0\xB4\xD0\xBE\xD0\xBC\r\n", "C:\\\xD0\xB4\xD0\xBE\xD0\xBC\r\n"},
      {"C:\\caf\xE9", "C:\\caf\xC3\xA9"},
      {"\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},  // one bad sequence makes the whole file ANSI
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},  // an encoded surrogate is no UTF-8
      {"\xEF\xBB\xBF"
       "caf\xE9",
       "caf\xE9"},  // the mark is taken at its word
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB", "\xC3\xAF\xC2\xBB"},  // half a mark
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TextFromFileBytes(c.bytes, ansi), c.text) << ::testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace vandrel
