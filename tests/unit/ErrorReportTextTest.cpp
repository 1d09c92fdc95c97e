#include <gtest/gtest.h>

#include <utility>

#include "platform/ErrorReportText.h"

namespace vandrel {
namespace {

TEST(ErrorReportText, AddsAPeriodWhenTheLastCharacterSortsAfterIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"Failed to set data for 'Vandrel'", "Failed to set data for 'Vandrel'"},  // a quote sorts before it
      {"Not well-formed", "Not well-formed."},
      {"Done.", "Done."},
      {"Stopped!", "Stopped!"},  // '!' sorts before '.'
      {"(line 3)", "(line 3)"},
      {"Datei \xC3\xBC", "Datei \xC3\xBC."},  // a non-ASCII letter
      {"", ""},
  };
  for (auto [text, shown] : cases) EXPECT_EQ(ErrorReportText(text), shown) << text;
}

}  // namespace
}  // namespace vandrel
