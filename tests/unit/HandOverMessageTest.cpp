#include <gtest/gtest.h>

#include "platform/HandOverMessage.h"

namespace vandrel {
namespace {

using Arguments = std::vector<std::string>;

TEST(HandOverMessage, DecodesWhatEncodingGives) {
  for (const Arguments& arguments : {Arguments{}, Arguments{"\\x"}, Arguments{"C:\\a b.rcf", "", "-q"},
                                     Arguments{""}, Arguments{"C:\\\xD0\xB4\xD0\xBE\xD0\xBC.rcf"}}) {
    const std::optional<std::string> encoded = EncodeHandOver(arguments);
    ASSERT_TRUE(encoded) << ::testing::PrintToString(arguments);
    EXPECT_EQ(DecodeHandOver(kHandOverKind, *encoded), arguments);
  }
  EXPECT_EQ(EncodeHandOver({"a", "b"}), "a\r\nb\r\n");
}

TEST(HandOverMessage, ArgumentsThatWouldNotComeBackAsTheyWereAreNotEncoded) {
  const struct {
    const char* name;
    Arguments arguments;
  } cases[] = {
      // Would come back as "\x" and an empty argument, or as a file and the exit word.
      {"a line break at the end", {"\\x\r\n"}},
      {"a line break inside", {"C:\\t.rcf\n\\x"}},
      {"a lone CR", {"a\rb"}},
      {"a zero character", {std::string("a\0b", 3)}},
      {"not UTF-8", {"C:\\caf\xE9.rcf"}},
      {"larger than a hand-over", {std::string(kMaxHandOverBytes - 1, 'a')}},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeHandOver(c.arguments), std::nullopt) << c.name;
  EXPECT_TRUE(EncodeHandOver({std::string(kMaxHandOverBytes - 2, 'a')})) << "at the size bound";
}

TEST(HandOverMessage, OnlyTheProgramsOwnMessageIsTaken) {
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

}  // namespace
}  // namespace vandrel
