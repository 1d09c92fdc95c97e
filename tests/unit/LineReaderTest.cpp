#include <gtest/gtest.h>

#include "text/LineReader.h"

namespace vandrel {
namespace {

using Lines = std::vector<std::string>;

// The lines as the reader gives them, with their count from the counting pass.
Lines ReadLines(std::string_view text) {
  Lines lines;
  for (LineReader reader(text); std::optional<std::string_view> line = reader.next();) {
    EXPECT_TRUE(line->data() >= text.data() && line->data() <= text.data() + text.size());  // a view
    lines.emplace_back(*line);
  }
  EXPECT_EQ(CountLines(text), lines.size()) << text;
  return lines;
}

TEST(LineReader, EndsLinesAtCrLfCrOrLfAndAFinalBreakAddsNoLine) {
  const struct {
    const char* text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\r\n", {"a"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"\n", {""}},
      {"\n\n\n", {"", "", ""}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\r", {"a"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadLines(c.text), c.lines) << c.text;
}

}  // namespace
}  // namespace vandrel
