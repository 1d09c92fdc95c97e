#include <gtest/gtest.h>

#include "commandbar/HandOver.h"

namespace vandrel {
namespace {

using Arguments = std::vector<std::string>;

TEST(HandOver, TheFirstArgumentAloneDecides) {
  const struct {
    Arguments arguments;
    HandOverAction action;
  } cases[] = {
      {{}, HandOverAction::Nothing},
      {{"\\x"}, HandOverAction::CloseProgram},
      {{"\\x", "C:\\t.rcf"}, HandOverAction::CloseProgram},
      {{"\\X"}, HandOverAction::ImportCommandFile},  // not the exit word: a path like any other
      {{"C:\\t.rcf", "\\x"}, HandOverAction::ImportCommandFile},
      // Whether it names a file, the import finds out.
      {{"C:\\missing.rcf"}, HandOverAction::ImportCommandFile},
      {{"", "C:\\t.rcf"}, HandOverAction::Nothing},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HandOverActionFor(c.arguments), c.action) << ::testing::PrintToString(c.arguments);
}

TEST(HandOver, AFailureNamesWhatWasNotHandedOver) {
  const struct {
    Arguments arguments;
    const char* message;
  } cases[] = {
      {{}, "The running Vandrel did not answer in time."},
      {{"C:\\My files\\tools.rcf"},
       "Could not hand over to the running Vandrel, which did not answer in time:\r\n\"C:\\My "
       "files\\tools.rcf\""},
      {{"\\x", ""},
       "Could not hand over to the running Vandrel, which did not answer in time:\r\n\"\\x\" \"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(HandOverFailureMessage(c.arguments), c.message);
}

}  // namespace
}  // namespace vandrel
