// What the question before a command file from elsewhere is imported shows: which targets it lists, how
// it counts, and the invisible characters it shows.

#include <gtest/gtest.h>

#include "session/ImportQuestionText.h"
#include "session/ProgramScriptOrAddress.h"
#include "text/VisibleMarks.h"

namespace vandrel {
namespace {

TEST(OpensProgramScriptOrAddress, ListsRunnableTypesAddressesAndWhatCouldBeEither) {
  const struct {
    const char* target;
    bool listed;
  } cases[] = {
      {"C:\\Users\\Public\\x.exe", true},
      {"C:\\Users\\Public\\X.EXE", true},
      {"C:\\tools\\build.cmd", true},
      {"C:\\tools\\run.bat", true},
      {"C:\\tools\\setup.ps1", true},
      {"C:\\tools\\a.vbs", true},
      {"C:\\tools\\a.js", true},
      {"C:\\tools\\a.hta", true},
      {"C:\\tools\\a.scr", true},
      {"C:\\tools\\a.lnk", true},
      {"C:\\tools\\a.url", true},
      {"C:\\tools\\a.msi", true},
      {"C:\\tools\\a.reg", true},
      {"C:\\tools\\a.cpl", true},
      {"C:\\tools\\a.appref-ms", true},
      {"C:\\tools\\a.settingcontent-ms", true},
      {"C:\\tools\\a.iso", true},
      {"C:\\tools\\a.py", true},
      {"C:\\tools\\x.exe.", true},
      {"C:\\tools\\x.exe . ", true},
      {"\"C:\\Program Files\\x.exe\"", true},
      {"C:\\tools\\x.txt:evil.exe", true},
      {"C:\\tools\\x.txt::$DATA", true},
      {"notepad", true},
      {"C:\\tools\\Makefile", true},
      {"C:\\Users\\me\\Documents", true},
      {"%COMSPEC%", true},
      {"C:\\%E%\\a.txt", true},
      {"http://x.example/", true},
      {"HTTPS://x.example/a.txt", true},
      {"ftp://x.example/", true},
      {"mailto:a@x.example", true},
      {"ms-settings:privacy", true},
      {"shell:::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", true},
      {"search-ms:query=x", true},
      {"file:///C:/x.txt", true},
      {"www.news.example", true},
      {"WWW.news.example/a.txt", true},
      {"\\\\host\\share\\notes.txt", true},
      {"//host/share/notes.txt", true},
      {"C:\\Users\\me\\notes.txt", false},
      {"C:\\Users\\me\\report.docx", false},
      {"C:\\Users\\me\\photo.JPG", false},
      {"C:\\Users\\me\\page.html", false},
      {"C:\\Users\\me\\archive.exe.txt", false},
      {"C:\\Users\\me\\", false},
      {"C:/Users/me/", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(OpensProgramScriptOrAddress(c.target), c.listed) << c.target;
}

TEST(WithInvisiblesMarked, ShowsBidiFormatAndControlCharactersAsMarks) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"C:\\x.exe", "C:\\x.exe"},
      {"C:\\\xD0\xB4\xD0\xBE\xD0\xBC.exe", "C:\\\xD0\xB4\xD0\xBE\xD0\xBC.exe"},
      // "harmless" followed by a right-to-left override: "C:\x<RLO>txt.exe" reads as "C:\xexe.txt".
      {"C:\\x\xE2\x80\xAEtxt.exe", "C:\\x<U+202E>txt.exe"},
      {"\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", "<U+200E><U+200F><U+061C>"},
      {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD", "<U+202A><U+202B><U+202C><U+202D>"},
      {"\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", "<U+2066><U+2067><U+2068><U+2069>"},
      {"a\xE2\x80\x8B"
       "b\xE2\x80\x8D"
       "c\xEF\xBB\xBF"
       "d\xC2\xAD"
       "e",
       "a<U+200B>b<U+200D>c<U+FEFF>d<U+00AD>e"},
      {"a\xE2\x80\xA8"
       "b\xE2\x81\xA0"
       "c\xE3\x85\xA4",
       "a<U+2028>b<U+2060>c<U+3164>"},
      {"x\xF3\xA0\x80\x81y\xEF\xB8\x8F", "x<U+E0001>y<U+FE0F>"},
      {std::string("a\tb\x01\x7F\0c", 7), "a<U+0009>b<U+0001><U+007F><U+0000>c"},
      {"\xC2\x85", "<U+0085>"},
      {"a\xFF"
       "b\xC3",
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD"},
      {"\xE2\x80\xAF\xC2\xA0", "\xE2\x80\xAF\xC2\xA0"},  // spaces that show as spaces stay
  };
  for (const auto& c : cases) EXPECT_EQ(WithInvisiblesMarked(c.text), c.shown) << c.text;
}

TEST(ImportQuestionText, SaysWhyCountsTheFileAndListsEachEntryWhole) {
  const std::string deep = "C:\\" + std::string(300, 'd') + "\\x.exe";
  EXPECT_EQ(ImportQuestionEntry({"np", "note\xE2\x80\xAEpad"}, deep, "-a \xE2\x81\xA6x"),
            "np, note<U+202E>pad -> " + deep + " -a <U+2066>x");
  EXPECT_EQ(ImportQuestionEntry({"news"}, "www.news.example", ""), "news -> www.news.example");

  const struct {
    Provenance provenance;
    std::size_t groups, words, listed, entries;
    const char* text;
    const char* lastEntry;
  } cases[] = {
      {Provenance::Downloaded, 11, 12, 1, 1,
       "The command file \"C:\\d\\x.rcf\" was saved from the Internet. Import it only if you trust where it "
       "came from.\n\nIt holds 11 groups and adds 12 command words. Of the targets it adds, 1 opens a "
       "program, a script or an address:",
       "e -> x.exe"},
      {Provenance::UnreadableMark, 1, 1, 0, 0,
       "The command file \"C:\\d\\x.rcf\" carries a mark of a download that cannot be read. Import it only "
       "if "
       "you trust where it came from.\n\nIt holds 1 group and adds 1 command word. None of the targets it "
       "adds opens a program, a script or an address.",
       ""},
      {Provenance::OnTheNetwork, 300, 300, 300, 300,
       "The command file \"C:\\d\\x.rcf\" lies on another computer. Import it only if you trust where it "
       "came "
       "from.\n\nIt holds 300 groups and adds 300 command words. Of the targets it adds, 300 open programs, "
       "scripts or addresses:",
       "e -> x.exe"},
      {Provenance::UntrustedZone, 250000, 250000, 250000, kMostListedEntries,
       "The command file \"C:\\d\\x.rcf\" lies outside this computer and the local intranet. Import it only "
       "if "
       "you trust where it came from.\n\nIt holds 250000 groups and adds 250000 command words. Of the "
       "targets it adds, 250000 open programs, scripts or addresses, more than can be listed here; the first "
       "10000:",
       "and 240000 more"},
  };
  for (const auto& c : cases) {
    const RiskQuestion question =
        ImportQuestionText("C:\\d\\x.rcf", c.provenance, c.groups, c.words, c.listed,
                           std::vector<std::string>(c.entries, "e -> x.exe"));
    EXPECT_EQ(question.text, c.text);
    // The entries given, and a line that counts those left out.
    EXPECT_EQ(question.entries.size(), c.entries + (c.listed > c.entries ? 1 : 0));
    EXPECT_EQ(question.entries.empty() ? std::string() : question.entries.back(), c.lastEntry);
    EXPECT_EQ(question.question, "Import it?");
  }
  // Each reason is a reason of its own.
  std::set<std::string> reasons;
  for (Provenance p : {Provenance::Downloaded, Provenance::UnreadableMark, Provenance::HiddenByName,
                       Provenance::OnTheNetwork, Provenance::UntrustedZone, Provenance::UnknownZone})
    reasons.insert(ImportQuestionText("x.rcf", p, 1, 1, 0, {}).text);
  EXPECT_EQ(reasons.size(), 6u);
  // The file's own name shows its marks too.
  EXPECT_NE(ImportQuestionText("C:\\a\xE2\x80\xAEtxt.rcf", Provenance::Downloaded, 1, 1, 0, {})
                .text.find("\"C:\\a<U+202E>txt.rcf\""),
            std::string::npos);
}

}  // namespace
}  // namespace vandrel
