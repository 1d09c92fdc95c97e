#include <gtest/gtest.h>

#include "commandbar/Placeholders.h"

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

TEST(FillParameterPlaceholders, QuotesEachValueByTheCommandLineRules) {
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
      // Missing parts add nothing; braces that are no placeholder stay.
      {"-n {1} {2}", Typed("one"), "-n one "},
      {"{*}", Typed(""), ""},
      {"{x} {0} {", Typed("a"), "{x} {0} {"},
      {"{clipboard}", Typed("", "line one\r\nline two"), "\"line one\r\nline two\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("parameters \"" + c.parameters + "\", typed \"" + c.typed.all + "\"");
    EXPECT_EQ(FillParameterPlaceholders(c.parameters, c.typed), c.filled);
  }
}

}  // namespace
}  // namespace vandrel
