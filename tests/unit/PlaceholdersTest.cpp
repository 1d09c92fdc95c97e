#include <gtest/gtest.h>

#include "commandbar/Placeholders.h"
#include "reference/EveryJoining.h"
#include "reference/PlaceholderOracle.h"

namespace vandrel {
namespace {

TEST(ArgumentsFromText, SplitsAtRunsOfBlanksAndTrimsTheWhole) {
  struct Case {
    std::string typed;
    std::string all;
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {"red fox", "red fox", {"red", "fox"}},
      {"  red   fox  ", "red   fox", {"red", "fox"}},
      {"a\tb", "a\tb", {"a", "b"}},
      {"", "", {}},
      {"   ", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    const TypedArguments got = ArgumentsFromText(c.typed);
    EXPECT_EQ(got.all, c.all);
    EXPECT_EQ(got.parts, c.parts);
  }
}

TEST(HoldsPlaceholder, KnowsOnlyTheStarTheNineDigitsAndTheClipboard) {
  for (const char* text : {"{*}", "q={1}", "{9}", "{clipboard}", "{Clipboard}", "a{2}b"})
    EXPECT_TRUE(HoldsPlaceholder(text)) << text;
  for (const char* text : {"", "{", "{0}", "{10}", "{x}", "{ 1}", "{*", "*}", "{clip}", "}{1"})
    EXPECT_FALSE(HoldsPlaceholder(text)) << text;
  EXPECT_TRUE(HoldsClipboardPlaceholder("x {CLIPBOARD} y"));
  EXPECT_FALSE(HoldsClipboardPlaceholder("{*} {1}"));
}

TypedArguments Typed(const std::string& text, std::string clipboard = {}) {
  TypedArguments arguments = ArgumentsFromText(text);
  arguments.clipboard = std::move(clipboard);
  return arguments;
}

TEST(FillAddressPlaceholders, PercentEncodesEveryValueAndLeavesTheRest) {
  struct Case {
    std::string address;
    TypedArguments typed;
    std::string filled;
  };
  const Case cases[] = {
      {"http://w.example/wiki/{*}", Typed("red fox"), "http://w.example/wiki/red%20fox"},
      {"http://w.example/?q={*}&x=1", Typed("a&b=c?d#e/f+g%h"),
       "http://w.example/?q=a%26b%3Dc%3Fd%23e%2Ff%2Bg%25h&x=1"},
      // UTF-8 byte by byte; a quote or a control character cannot leave the address.
      {"http://w.example/{1}", Typed("\xC3\xA9t\xC3\xA9"), "http://w.example/%C3%A9t%C3%A9"},
      {"http://w.example/{clipboard}", Typed("", "a\"b\r\nc"), "http://w.example/a%22b%0D%0Ac"},
      {"http://w.example/{2}/{1}/{3}", Typed("one two"), "http://w.example/two/one/"},
      {"http://w.example/?q={*}", Typed(""), "http://w.example/?q="},
      {"http://w.example/-._~{*}", Typed("-._~"), "http://w.example/-._~-._~"},
      // Braces that are no placeholder stay as they are, and no value is read twice.
      {"http://w.example/{x}/{0}/{10}/{", Typed("a"), "http://w.example/{x}/{0}/{10}/{"},
      {"http://w.example/{*}", Typed("{1}"), "http://w.example/%7B1%7D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("address \"" + c.address + "\", typed \"" + c.typed.all + "\"");
    EXPECT_EQ(FillAddressPlaceholders(c.address, c.typed), c.filled);
  }
}

std::string Shown(const std::vector<std::string>& arguments) {
  std::string shown;
  for (const std::string& argument : arguments) shown += "[" + argument + "]";
  return shown;
}

// What the filled parameters read as, by CommandLineToArgvW's rules and by the newer runtime's.
void ExpectReadAsPlaceholdersPromise(std::string_view parameters, const TypedArguments& typed,
                                     const std::string& filled) {
  const std::vector<std::string> expected = reference::ExpectedArguments(parameters, typed);
  EXPECT_EQ(Shown(reference::ArgumentsRead(filled)), Shown(expected)) << "filled: " << filled;
  std::vector<std::string> newer;
  for (const reference::SplitArgument& argument :
       reference::SplitAsNewerRuntime(reference::SymbolsOf(filled)))
    newer.push_back(reference::TextOf(argument.symbols));
  EXPECT_EQ(Shown(newer), Shown(expected)) << "filled: " << filled << " (newer runtime)";
}

TEST(FillParameterPlaceholders, KeepsEachValueOneArgumentByTheCommandLineRules) {
  struct Case {
    std::string parameters;
    TypedArguments typed;
    std::string filled;
  };
  const Case cases[] = {
      {"{1}", Typed("file.txt"), "file.txt"},
      {"{*}", Typed("red fox"), "\"red fox\""},
      {"/to {1} /subject {2}", Typed("ann hello"), "/to ann /subject hello"},
      {"/t:{*}", Typed("a b"), "/t:\"a b\""},
      // A quote cannot end the argument; the backslashes before it, and at its end, are doubled.
      {"{*}", Typed("a \" --evil"), "\"a \\\" --evil\""},
      {"{*}", Typed("x\\\" y"), "\"x\\\\\\\" y\""},
      {"{*}", Typed("c:\\my dir\\"), "\"c:\\my dir\\\\\""},
      {"{1}", Typed("c:\\dir\\"), "c:\\dir\\"},
      // Inside the parameters' own quotes the value is escaped to stay within them.
      {"\"{*}\"", Typed("a \" b"), "\"a \\\" b\""},
      {"\"{*}\"", Typed("c:\\dir\\"), "\"c:\\dir\\\\\""},
      {"\"x\" {1}", Typed("a\"b"), "\"x\" \"a\\\"b\""},
      // The parameters' own backslashes before a value that begins with a quote, or a quote of ours.
      {"\"C:\\Notes\\{*}\"", Typed("\" /evil"), "\"C:\\Notes\\\\\\\" /evil\""},
      {"C:\\Notes\\{*}", Typed("x /evil"), "C:\\Notes\\\\\"x /evil\""},
      {"C:\\Notes\\{1}", Typed("\"x"), "C:\\Notes\\\\\"\\\"x\""},
      {"a\\{1}\"b c\"", Typed(""), "a\\\\\"b c\""},
      {"{1}\"x\"", Typed("a\\"), "a\\\\\"x\""},
      {"{1}{2}", Typed("a\\ \"b"), "a\\\\\"\\\"b\""},
      // Our quotes next to the parameters' own, or to another value's, would make a run of quotes.
      {"\"a \"{1}\" b\"", Typed(""), "\"a  b\""},
      {"\"x\"{*}", Typed("a b"), "\"xa b\""},
      {"{*}{clipboard}", Typed("a b", "c d"), "\"a bc d\""},
      {"\"\"\"{*}\"\"\"", Typed("x y"), "\\\"\"x y\"\\\""},
      // Nothing typed: a placeholder alone gives no argument, one in quotes an empty one.
      {"-n {1} {2}", Typed("one"), "-n one "},
      {"-a {3} -b", Typed("one two"), "-a  -b"},
      {"-t \"{1}\" -x", Typed(""), "-t \"\" -x"},
      {"{*}", Typed(""), ""},
      // Arguments without a placeholder stay as written; one with a placeholder is written anew.
      {"a\"\"b {1}", Typed("x"), "a\"\"b x"},
      {"a\"\"b{1}", Typed("x"), "abx"},
      {"{x} {0} {", Typed("a"), "{x} {0} {"},
      {"{clipboard}", Typed("", "line one\r\nline two"), "\"line one\r\nline two\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("parameters \"" + c.parameters + "\", typed \"" + c.typed.all + "\"");
    const FilledParameters filled = FillParameterPlaceholders(c.parameters, c.typed);
    EXPECT_EQ(filled.text, c.filled);
    EXPECT_EQ(filled.refusal, "");
    ExpectReadAsPlaceholdersPromise(c.parameters, c.typed, filled.text);
  }
}

// Every parameters text of up to six pieces, each a quote, a backslash, a blank, a letter or a
// placeholder, with values that end in backslashes, begin with quotes, hold blanks or are empty.
TEST(FillParameterPlaceholders, KeepsTheRulesPromiseForEveryShortParametersText) {
  const TypedArguments values[] = {Typed("x y"), Typed("\\ \""), Typed("\"\\\\ \\"), Typed(""),
                                   Typed("\" \"\"")};
  for (const std::string& parameters : reference::EveryJoining({"\"", "\\", " ", "a", "{1}", "{*}"}, 6)) {
    for (const TypedArguments& typed : values) {
      const FilledParameters filled = FillParameterPlaceholders(parameters, typed);
      const std::vector<std::string> expected = reference::ExpectedArguments(parameters, typed);
      if (reference::ArgumentsRead(filled.text) != expected)
        ADD_FAILURE() << "parameters \"" << parameters << "\", typed \"" << typed.all << "\": filled \""
                      << filled.text << "\" reads " << Shown(reference::ArgumentsRead(filled.text))
                      << ", not " << Shown(expected);
    }
  }
}

TEST(FillParameterPlaceholders, PassesValuesToCmdOnlyInsideItsQuotes) {
  struct Case {
    ParameterReader reader;
    std::string parameters;
    TypedArguments typed;
    std::string filled;  // empty when refused
    std::string refusal;
  };
  const ParameterReader script = ParameterReader::BatchScript;
  const ParameterReader cmd = ParameterReader::CommandProcessor;
  const std::string pasted = "x\" & echo pwned>C:\\pwned.txt & rem \"";
  const std::string amongSwitches =
      "Not run: the typed text would stand among cmd.exe's own switches, before its /c or /k.";
  const Case cases[] = {
      // Quoted whenever cmd.exe would read one of its own characters in it, even where the program would not.
      {script, "{1}", Typed("plain"), "plain", ""},
      {script, "{*}", Typed("a & b"), "\"a & b\"", ""},
      {script, "{1}", Typed("a&b|c<d>e^f(g)"), "\"a&b|c<d>e^f(g)\"", ""},
      {script, "{1} {2}", Typed("a,b c;d=e"), "\"a,b\" \"c;d=e\"", ""},
      {script, "\"{*}\"", Typed("a & b"), "\"a & b\"", ""},
      {script, "-o \"C:\\out\\{1}\"", Typed("a&b\\"), "-o \"C:\\out\\a&b\\\\\"", ""},
      // What quotes cannot hold is refused, naming it.
      {script, "{clipboard}", Typed("", pasted), "",
       "Not run: the copied text holds a quotation mark, which cmd.exe would read as the end of its quotes."},
      {script, "{1}", Typed("100%"), "",
       "Not run: the typed text holds \"%\", which cmd.exe reads as part of a variable, even inside quotes."},
      {script, "{1}", Typed("hi!"), "",
       "Not run: the typed text holds \"!\", which cmd.exe may read as part of a variable, even inside "
       "quotes."},
      {script, "{clipboard}", Typed("", "one\r\ntwo"), "",
       "Not run: the copied text holds a line break or another control character, which cmd.exe reads as the "
       "end "
       "of a command."},
      // Where the parameters themselves leave a value outside cmd.exe's quotes, it is refused.
      {script, "\\\"{*}", Typed("a&b"), "",
       "Not run: the shortcut's parameters leave \"&\" of the typed text outside quotes, where cmd.exe gives "
       "it a "
       "meaning."},
      {script, "^{*}", Typed("a&b"), "",
       "Not run: the shortcut's parameters leave \"&\" of the typed text outside quotes, where cmd.exe gives "
       "it a "
       "meaning."},
      // cmd.exe's own switches come first; after "/c" it may take off the command's first and last quotes.
      {cmd, "/c echo {*}", Typed("a & b"), "/c echo \"a & b\"", ""},
      {cmd, "/C type {1}", Typed("C:/x/y.txt"), "/C type C:/x/y.txt", ""},
      {cmd, "/c \"prog.exe\" {*}", Typed("plain"), "/c \"prog.exe\" plain", ""},
      {cmd, "/c \"prog.exe\" {*}", Typed("a&b"), "",
       "Not run: the shortcut's parameters leave \"&\" of the typed text outside quotes, where cmd.exe gives "
       "it a "
       "meaning."},
      // Before that, a value would be among its switches; a "/c" in quotes may not be one.
      {cmd, "{*}", Typed("/c calc"), "", amongSwitches},
      {cmd, "{1} /k dir", Typed("q"), "", amongSwitches},
      {cmd, "\"/c\"{*}^", Typed("&"), "", amongSwitches},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("parameters \"" + c.parameters + "\", typed \"" + c.typed.all + "\", copied \"" +
                 c.typed.clipboard + "\"");
    const FilledParameters filled = FillParameterPlaceholders(c.parameters, c.typed, c.reader);
    EXPECT_EQ(filled.refusal, c.refusal);
    if (c.refusal.empty()) {
      EXPECT_EQ(filled.text, c.filled);
      ExpectReadAsPlaceholdersPromise(c.parameters, c.typed, filled.text);
    }
  }
}

TEST(ParameterReaderOf, KnowsBatchScriptsAndCmdByTheNameTheSystemRunsThemBy) {
  const struct {
    const char* path;
    ParameterReader reader;
  } cases[] = {
      {"C:\\tools\\run.cmd", ParameterReader::BatchScript},
      {"C:\\tools\\RUN.Bat", ParameterReader::BatchScript},
      {"run.cmd. .", ParameterReader::BatchScript},  // the system drops trailing dots and blanks
      {"C:\\tools\\run.cmd::$DATA", ParameterReader::BatchScript},
      {"\\\\server\\share\\run.bat", ParameterReader::BatchScript},
      {"cmd", ParameterReader::CommandProcessor},
      {"CMD.EXE", ParameterReader::CommandProcessor},
      {"C:\\Windows\\System32\\cmd.exe", ParameterReader::CommandProcessor},
      {"C:cmd.exe", ParameterReader::CommandProcessor},
      {"C:/Windows/System32/Cmd.Exe", ParameterReader::CommandProcessor},
      {"C:\\tools\\cmdx.exe", ParameterReader::Program},
      {"C:\\cmd.exe\\tool.exe", ParameterReader::Program},
      {"C:\\tools\\run.cmd.txt", ParameterReader::Program},
      {"C:\\tools\\batch", ParameterReader::Program},
  };
  for (const auto& c : cases) EXPECT_EQ(ParameterReaderOf(c.path), c.reader) << c.path;
}

}  // namespace
}  // namespace vandrel
