#include <windows.h>
// After windows.h, which it builds on.
#include <gtest/gtest.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "commandbar/Placeholders.h"
#include "platform/win32/Utf16.h"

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

// Whatever is typed, the program reads it back as it was typed, in the places the parameters give it.
TEST(FillParameterPlaceholders, GivesTheProgramWhatWasTypedByCommandLineToArgvW) {
  struct Case {
    std::string parameters;
    std::string typed;
    std::vector<std::string> read;
  };
  const Case cases[] = {
      {"{*}", "red fox", {"red fox"}},
      {"--to {1} --all {*}", "ann hi \"there\" --x", {"--to", "ann", "--all", "ann hi \"there\" --x"}},
      {"{*}", "a\\\" b", {"a\\\" b"}},
      {"{*}", "c:\\my dir\\", {"c:\\my dir\\"}},
      {"{*}", "a\\\\\" \\", {"a\\\\\" \\"}},
      {"/t:{*}", "a b", {"/t:a b"}},
      {"\"{*}\"", "x \" y\\", {"x \" y\\"}},
      {"\"pre {1} post\"", "a\"b", {"pre a\"b post"}},
      {"{1} {2}", "\xC3\xA9t\xC3\xA9 \"", {"\xC3\xA9t\xC3\xA9", "\""}},
      {"-a {3} -b", "one two", {"-a", "-b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("parameters \"" + c.parameters + "\", typed \"" + c.typed + "\"");
    EXPECT_EQ(ArgumentsRead(FillParameterPlaceholders(c.parameters, ArgumentsFromText(c.typed))), c.read);
  }
}

}  // namespace
}  // namespace vandrel
