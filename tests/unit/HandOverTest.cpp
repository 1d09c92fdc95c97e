#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "session/HandOver.h"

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
      // The bar's other commands name no file, even where one of that name lies at the drive's root.
      {{"\\exit"}, HandOverAction::Nothing},
      {{"\\a"}, HandOverAction::Nothing},
      {{"\\k"}, HandOverAction::Nothing},
      {{"\\temp\\t.rcf"}, HandOverAction::ImportCommandFile},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HandOverActionFor(c.arguments), c.action) << ::testing::PrintToString(c.arguments);
}

// Where the start folder's drive holds C:\x, C:\exit and C:\temp\t.rcf, and the start folder C:\here holds
// tools.rcf.
std::optional<std::string> FullPathOfFileOnDriveC(const std::string& argument) {
  const std::map<std::string, std::string> files = {{"\\x", "C:\\x"},
                                                    {"\\exit", "C:\\exit"},
                                                    {"\\temp\\t.rcf", "C:\\temp\\t.rcf"},
                                                    {"tools.rcf", "C:\\here\\tools.rcf"},
                                                    {"C:\\here\\tools.rcf", "C:\\here\\tools.rcf"}};
  const auto file = files.find(argument);
  return file == files.end() ? std::nullopt : std::optional(file->second);
}

TEST(HandOver, BackslashCommandsAreToldApartBeforeAnyArgumentIsMadeFull) {
  const struct {
    Arguments given;
    Arguments handedOver;
  } cases[] = {
      {{"\\x"}, {"\\x"}},
      {{"\\x", "tools.rcf"}, {"\\x", "C:\\here\\tools.rcf"}},
      {{"tools.rcf", "\\exit"}, {"C:\\here\\tools.rcf", "\\exit"}},
      {{"\\temp\\t.rcf"}, {"C:\\temp\\t.rcf"}},  // a path from the drive's root, no command
      {{"missing.rcf", ""}, {"missing.rcf", ""}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    const Arguments handedOver = ArgumentsFromStartFolder(c.given, FullPathOfFileOnDriveC);
    EXPECT_EQ(handedOver, c.handedOver) << ::testing::PrintToString(c.given);
    if (!c.given.empty() && c.given.front() == "\\x")
      EXPECT_EQ(HandOverActionFor(handedOver), HandOverAction::CloseProgram);
  }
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
  EXPECT_EQ(HandOverFailureMessage({"C:\\t.rcf\n\\x"}, HandOverFailure::NotEncoded),
            "Could not hand over to the running Vandrel: an argument holds a line break, which a hand-over "
            "cannot carry:\r\n\"C:\\t.rcf\n\\x\"");
}

}  // namespace
}  // namespace vandrel
