#include <gtest/gtest.h>

#include <stdexcept>

#include "store/Explode.h"

namespace vandrel::store {

struct ExplodeCase {
  const char* delimiter;
  const char* text;
  TStrArray pieces;
};

TEST(Explode, SplitsAtEveryDelimiterUntrimmed) {
  const ExplodeCase cases[] = {
      {",", "a,b", {"a", "b"}},
      {",", "", {""}},
      {",", "a,", {"a", ""}},
      {",", ",a", {"", "a"}},
      {",", "a,,b", {"a", "", "b"}},
      {",", "x, y", {"x", " y"}},
      {",", "no delimiter", {"no delimiter"}},
      {", ", "commands: a, \rb", {"commands: a", "\rb"}},
      {", ", "a,b, c", {"a,b", "c"}},
      {"\r", "C:\\Windows\rcommands: win", {"C:\\Windows", "commands: win"}},
      {"\r", "C:\\Windows\r", {"C:\\Windows", ""}},
      {"params: ", "C:\\a.exe\rparams: -x", {"C:\\a.exe\r", "-x"}},
      // A self-overlapping delimiter matches across the appended copy: "a" + "aa" is searched as "aaa".
      {"aa", "a", {"", ""}},
      {"aa", "aaa", {"", "", ""}},
  };
  for (const ExplodeCase& c : cases) {
    TStrArray pieces;
    EXPECT_EQ(Explode(pieces, c.delimiter, c.text), c.pieces.size()) << '"' << c.text << '"';
    EXPECT_EQ(pieces, c.pieces) << '"' << c.text << "\" by \"" << c.delimiter << '"';
  }
}

TEST(Explode, DiscardsWhatTheArrayHeld) {
  TStrArray pieces{"old 1", "old 2", "old 3"};
  Explode(pieces, ",", "a,b");
  EXPECT_EQ(pieces, (TStrArray{"a", "b"}));
}

TEST(Explode, RefusesAnEmptyDelimiter) {
  TStrArray pieces{"kept"};
  EXPECT_THROW(Explode(pieces, "", "a,b"), std::invalid_argument);
}

}  // namespace vandrel::store
