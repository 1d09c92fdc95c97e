#include <windows.h>
// After windows.h, which it builds on.
#include <gtest/gtest.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "commandbar/Placeholders.h"
#include "platform/win32/Utf16.h"
#include "reference/EveryJoining.h"
#include "reference/PlaceholderOracle.h"

namespace vandrel {
namespace {

// The arguments a program reads from `parameters`, by the system's own rules.
std::vector<std::string> ArgumentsRead(const std::string& parameters) {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(win32::toUtf16("prog.exe " + parameters).c_str(), &count);
  EXPECT_NE(words, nullptr);
  std::vector<std::string> arguments;
  for (int i = 1; words && i < count; ++i) arguments.push_back(win32::toUtf8(words[i]));
  LocalFree(words);
  return arguments;
}

// The tests' own reading of the rules is the system's: on lines where quotes, backslashes and blanks
// meet in every way up to seven characters long, and on runs of quotes and backslashes beyond that.
TEST(CommandLineSplitting, ReadsAsCommandLineToArgvWDoes) {
  std::vector<std::string> lines = {"",
                                    "a\"\"\"\"b c\"",
                                    "\"\"\"\"\"\" x",
                                    "\"a\"\"\"\"\"\"b\" c",
                                    "\\\\\\\\\"a b\\\\\\\"\" c",
                                    "a\\\\\\\"\"\"b \"c\\\\\"\" d",
                                    "\t\"a\tb\"\t\tc\t",
                                    "\"unclosed \\\\",
                                    "x\\\"\"\"y z\""};
  for (const std::string& line : reference::EveryJoining({"\"", "\\", " ", "a"}, 7)) lines.push_back(line);
  for (const std::string& line : lines)
    ASSERT_EQ(reference::ArgumentsRead(line), ArgumentsRead(line)) << "line \"" << line << "\"";
}

// Whatever is typed or copied, the program reads each value back as it was, in the place the parameters
// give it.
TEST(FillParameterPlaceholders, GivesTheProgramWhatWasTypedByCommandLineToArgvW) {
  struct Case {
    std::string parameters;
    std::string typed;
    std::string copied;
    std::vector<std::string> read;
  };
  const Case cases[] = {
      {"{*}", "red fox", "", {"red fox"}},
      {"--to {1} --all {*}", "ann hi \"there\" --x", "", {"--to", "ann", "--all", "ann hi \"there\" --x"}},
      {"{*}", "a\\\" b", "", {"a\\\" b"}},
      {"{*}", "c:\\my dir\\", "", {"c:\\my dir\\"}},
      {"{*}", "a\\\\\" \\", "", {"a\\\\\" \\"}},
      {"/t:{*}", "a b", "", {"/t:a b"}},
      {"\"{*}\"", "x \" y\\", "", {"x \" y\\"}},
      {"\"pre {1} post\"", "a\"b", "", {"pre a\"b post"}},
      {"{1} {2}", "\xC3\xA9t\xC3\xA9 \"", "", {"\xC3\xA9t\xC3\xA9", "\""}},
      {"-a {3} -b", "one two", "", {"-a", "-b"}},
      {"-a \"{3}\" -b", "one two", "", {"-a", "", "-b"}},
      {"\"C:\\Notes\\{*}\"", "\" /evil", "", {"C:\\Notes\\\" /evil"}},
      {"C:\\Notes\\{*}", "x /evil", "", {"C:\\Notes\\x /evil"}},
      {"\"a \"{1}\" b\"", "", "", {"a  b"}},
      {"\"x\"{*}{clipboard}\"\"\"", "a b", "c\\ \"d", {"xa bc\\ \"d\""}},
      {"\"\"\"{*}\"\"\"", "x y", "", {"\"x y\""}},
      {"-m {clipboard}", "", "line one\r\nline \"two\"\\", {"-m", "line one\r\nline \"two\"\\"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("parameters \"" + c.parameters + "\", typed \"" + c.typed + "\", copied \"" + c.copied +
                 "\"");
    TypedArguments arguments = ArgumentsFromText(c.typed);
    arguments.clipboard = c.copied;
    const std::string filled = FillParameterPlaceholders(c.parameters, arguments).text;
    EXPECT_EQ(ArgumentsRead(filled), c.read) << "filled: " << filled;
    EXPECT_EQ(reference::ExpectedArguments(c.parameters, arguments), c.read);
  }
}

}  // namespace
}  // namespace vandrel
