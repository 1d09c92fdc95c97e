// Two versions of commands.xml written on two machines while apart, merged against the base: no change
// of either side is lost, deletes stay deleted, and both machines get the same bytes.

#include <gtest/gtest.h>

#include "StoreRig.h"
#include "store/ShortcutMerge.h"
#include "store/xml/XmlParser.h"

namespace vandrel::store::testing {
namespace {

using List = std::vector<Shortcut>;

List ShortcutsOf(xml::Document& document) {
  List list;
  for (xml::Node* child = document.root()->firstChild(); child; child = child->nextSibling()) {
    const ShortcutRecord record(document, *child);
    Shortcut& s = list.emplace_back(Shortcut{std::string(record.path()), std::string(record.param()), {}});
    record.forEachWord([&](std::string_view word) { s.words.emplace_back(word); });
  }
  return list;
}

std::string Printed(const List& list) {
  std::string text;
  for (const Shortcut& s : list) {
    text += s.path + "|" + s.param + ":";
    for (const std::string& word : s.words) text += " " + word;
    text += "\n";
  }
  return text;
}

const Shortcut kMail{"C:\\mail.exe", "", {"mail"}};
const Shortcut kNotepad{"C:\\np.exe", "", {"np"}};
const Shortcut kCalc{"C:\\calc.exe", "", {"calc"}};

struct MergeCase {
  const char* name;
  std::optional<List> base;
  List earlier;  // written first
  List later;
  List merged;
  std::size_t clashes;
};

const MergeCase kCases[] = {
    {"an add on each side keeps both, the later side's order first",
     List{kMail},
     {kMail, kNotepad},
     {kMail, kCalc},
     {kMail, kCalc, kNotepad},
     0},
    {"a delete on one side and an add on the other",
     List{kMail, kNotepad},
     {kNotepad},
     {kMail, kNotepad, kCalc},
     {kNotepad, kCalc},
     0},
    {"a delete on one side of a shortcut the other changed keeps the change",
     List{kMail, kNotepad},
     {kNotepad},
     {{"C:\\mail.exe", "", {"mail", "m"}}, kNotepad},
     {{"C:\\mail.exe", "", {"mail", "m"}}, kNotepad},
     0},
    {"deleted on both sides", List{kMail, kNotepad}, {kNotepad}, {kNotepad}, {kNotepad}, 0},
    {"a word added to one shortcut on each side",
     List{kMail},
     {{"C:\\mail.exe", "", {"mail", "post"}}},
     {{"C:\\mail.exe", "", {"mail", "em"}}},
     {{"C:\\mail.exe", "", {"mail", "em", "post"}}},
     0},
    {"a word removed on one side and another added on the other",
     List{{"C:\\mail.exe", "", {"mail", "post"}}},
     {{"C:\\mail.exe", "", {"mail"}}},
     {{"C:\\mail.exe", "", {"mail", "post", "em"}}},
     {{"C:\\mail.exe", "", {"mail", "em"}}},
     0},
    {"a path changed on one side, a word added on the other",
     List{kMail},
     {{"C:\\mail.exe", "", {"mail", "em"}}},
     {{"D:\\mail2.exe", "-x", {"mail"}}},
     {{"D:\\mail2.exe", "-x", {"mail", "em"}}},
     0},
    {"parameters changed on the earlier side only are kept",
     List{kMail},
     {{"C:\\mail.exe", "-new", {"mail"}}},
     {{"C:\\mail.exe", "", {"mail", "em"}}},
     {{"C:\\mail.exe", "-new", {"mail", "em"}}},
     0},
    {"the path and parameters changed on both sides take the later change",
     List{kMail},
     {{"C:\\old\\mail.exe", "-a", {"mail"}}},
     {{"C:\\new\\mail.exe", "-b", {"mail"}}},
     {{"C:\\new\\mail.exe", "-b", {"mail"}}},
     2},
    {"one word bound to two shortcuts stays with the first binding",
     List{kMail},
     {kMail, {"C:\\np.exe", "", {"ed"}}},
     {kMail, {"C:\\calc.exe", "", {"calc", "ED"}}},
     {kMail, kCalc, {"C:\\np.exe", "", {"ed"}}},
     1},
    {"a word bound in the base stays there when the other side binds it again",
     List{{"C:\\mail.exe", "", {"mail", "m"}}},
     {{"C:\\mail.exe", "", {"mail", "m"}}},
     {{"C:\\mail.exe", "", {"mail"}}, {"C:\\m.exe", "", {"m"}}},
     {{"C:\\mail.exe", "", {"mail"}}, {"C:\\m.exe", "", {"m"}}},
     0},
    {"the same shortcut added on both sides is one, with the words of both",
     List{},
     {{"C:\\np.exe", "", {"np", "ed"}}},
     {{"c:\\NP.exe", "", {"np", "text"}}},
     {{"c:\\NP.exe", "", {"np", "text", "ed"}}},
     0},
    {"without a base nothing is taken for deleted",
     std::nullopt,
     {kNotepad, {"C:\\mail.exe", "", {"mail"}}},
     {{"C:\\mail.exe", "", {"mail", "em"}}, kCalc},
     {{"C:\\mail.exe", "", {"mail", "em"}}, kCalc, kNotepad},
     0},
};

CommandsVersion Version(const List& list, std::uint64_t time) { return {commandsXml(list), time}; }

std::optional<std::string> BaseBytes(const MergeCase& c) {
  return c.base ? std::optional(commandsXml(*c.base)) : std::nullopt;
}

TEST(ShortcutMerge, KeepsEverySidesChangeAndNoDelete) {
  for (const MergeCase& c : kCases) {
    MergedCommands merged = MergeCommands(Version(c.earlier, 100), Version(c.later, 200), BaseBytes(c));
    EXPECT_EQ(Printed(ShortcutsOf(merged.document)), Printed(c.merged)) << c.name;
    EXPECT_EQ(merged.report.clashes.size(), c.clashes) << c.name;
  }
}

TEST(ShortcutMerge, BothMachinesWriteTheSameBytesWhicheverFileIsInPlace) {
  for (const MergeCase& c : kCases) {
    const CommandsVersion earlier = Version(c.earlier, 100), later = Version(c.later, 200);
    EXPECT_EQ(MergeCommands(earlier, later, BaseBytes(c)).document.serialize(),
              MergeCommands(later, earlier, BaseBytes(c)).document.serialize())
        << c.name;
  }
  // Written at the same instant: their bytes decide.
  const CommandsVersion one = Version({kMail, kNotepad}, 100), other = Version({kMail, kCalc}, 100);
  EXPECT_EQ(MergeCommands(one, other, commandsXml({kMail})).document.serialize(),
            MergeCommands(other, one, commandsXml({kMail})).document.serialize());
}

TEST(ShortcutMerge, TellsWhatTheFileInPlaceGainedAndLost) {
  const std::string base = commandsXml({kMail, kNotepad, {"C:\\x.exe", "", {"x", "y"}}});
  const CommandsVersion file = Version({kMail, kNotepad, {"C:\\x.exe", "", {"x", "y"}}}, 200);
  // Deleted np, took y off x, added calc, and the word m to mail.
  const CommandsVersion copy =
      Version({{"C:\\mail.exe", "", {"mail", "m"}}, {"C:\\x.exe", "", {"x"}}, kCalc}, 100);
  const MergeReport report = MergeCommands(file, copy, base).report;
  EXPECT_EQ(
      report,
      (MergeReport{
          .shortcutsAdded = 1, .wordsAdded = 1, .shortcutsRemoved = 1, .wordsRemoved = 1, .clashes = {}}));
  EXPECT_EQ(MergeReportText(report),
            "1 shortcut and 1 word from another machine were merged.\r\n"
            "1 shortcut and 1 word deleted on another machine stay deleted.");
  EXPECT_EQ(MergeReportText({.shortcutsAdded = 2, .wordsAdded = 1}),
            "2 shortcuts and 1 word from another machine were merged.");
  EXPECT_EQ(MergeReportText({.wordsAdded = 1}), "1 word from another machine was merged.");
}

TEST(ShortcutMerge, AVersionThatDoesNotParseIsRefused) {
  EXPECT_THROW(MergeCommands(Version({kMail}, 1), {"<vandel><shortcut>", 2}, std::nullopt), xml::ParseError);
}

}  // namespace
}  // namespace vandrel::store::testing
