#include <gtest/gtest.h>

#include "commandbar/HandOver.h"

namespace vandrel {
namespace {

using Arguments = std::vector<std::string>;

TEST(HandOver, DecodesWhatEncodingGives) {
  for (const Arguments& arguments : {Arguments{}, Arguments{"\\x"}, Arguments{"C:\\a b.rcf", "", "-q"},
                                     Arguments{"C:\\\xD0\xB4\xD0\xBE\xD0\xBC.rcf"}}) {
    EXPECT_EQ(DecodeHandOver(kHandOverKind, EncodeHandOver(arguments)), arguments);
  }
  EXPECT_EQ(EncodeHandOver({"a", "b"}), "a\r\nb\r\n");
}

TEST(HandOver, OnlyTheProgramsOwnMessageIsTaken) {
  const struct {
    const char* name;
    std::uintptr_t kind;
    std::string bytes;
    std::optional<Arguments> arguments;
  } cases[] = {
      {"lines ending at CR, LF or CR LF", kHandOverKind, "a\rb\nc\r\nd", Arguments{"a", "b", "c", "d"}},
      {"another data kind", 2, "\\x\r\n", std::nullopt},
      {"not UTF-8", kHandOverKind, "C:\\caf\xE9\r\n", std::nullopt},
      {"a zero character", kHandOverKind, std::string("\\x\0\r\n", 5), std::nullopt},
      {"at the size bound", kHandOverKind, std::string(kMaxHandOverBytes, 'a'),
       Arguments{std::string(kMaxHandOverBytes, 'a')}},
      {"over the size bound", kHandOverKind, std::string(kMaxHandOverBytes + 1, 'a'), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeHandOver(c.kind, c.bytes), c.arguments) << c.name;
}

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
