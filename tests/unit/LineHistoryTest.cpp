// The bar's history: which lines it keeps and how many, and history.txt as it is read and written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commandbar/HistoryFile.h"
#include "commandbar/KeptHistory.h"
#include "commandbar/LineHistory.h"
#include "fakes/FixedKnownFolders.h"
#include "fakes/MemoryFileSystem.h"
#include "fakes/MemoryRegistry.h"

namespace vandrel {
namespace {

using Lines = std::vector<std::u16string>;

std::u16string Numbered(int n) {
  const std::string ascii = "l" + std::to_string(n);
  return std::u16string(ascii.begin(), ascii.end());
}

TEST(LineHistory, KeepsTheMostRecentHundredLinesEachOnce) {
  struct Case {
    const char* name;
    Lines entered;  // oldest first
    Lines kept;     // most recent first
  };
  const std::u16string tooLong(LineHistory::kLongestLine + 1, u'x');
  const Case cases[] = {
      {"most recent first", {u"np", u"g fox"}, {u"g fox", u"np"}},
      {"a line entered again leaves its earlier place", {u"np", u"g fox", u"np"}, {u"np", u"g fox"}},
      {"kept as typed: spaces count", {u"np", u"np "}, {u"np ", u"np"}},
      // The box holds lower case; a line written in capitals by hand is the same line.
      {"A to Z without regard to case", {u"NotePad", u"g fox", u"notepad"}, {u"notepad", u"g fox"}},
      {"nothing blank", {u"np", u"", u"   "}, {u"np"}},
      {"nothing that would break a line of the file", {u"a\tb", u"a\rb", u"a\nb", u"a\x7f"}, {}},
      {"nothing over-long",
       {tooLong, std::u16string(LineHistory::kLongestLine, u'y')},
       {std::u16string(LineHistory::kLongestLine, u'y')}},
  };
  for (const Case& c : cases) {
    LineHistory history;
    for (const std::u16string& line : c.entered) history.add(line);
    EXPECT_EQ(history.lines(), c.kept) << c.name;
  }

  LineHistory full;
  for (int n = 0; n <= 100; ++n) full.add(Numbered(n));
  ASSERT_EQ(full.lines().size(), 100u);
  EXPECT_EQ(full.lines().front(), Numbered(100));
  EXPECT_EQ(full.lines().back(), Numbered(1));  // the oldest went
}

TEST(HistoryFile, ReadsTheLinesItKeepsAndLeavesOutWhatIsDamaged) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
  };
  const Case cases[] = {
      {"lines most recent first, CR LF or LF",
       "np\r\ng fox\nwww.a.example",
       {u"np", u"g fox", u"www.a.example"}},
      {"UTF-8, a byte-order mark before it", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\n", {u"\u00e9t\u00e9"}},
      {"a line that is not UTF-8 is left out", "np\r\n\xFF\xFE\r\n\xC3\r\ng fox\r\n", {u"np", u"g fox"}},
      {"an over-long line is left out",
       "np\r\n" + std::string(LineHistory::kLongestLine + 1, 'x') + "\r\nnp2",
       {u"np", u"np2"}},
      {"a control character or a blank line is left out",
       "a\x01"
       "b\r\n\r\n  \r\nnp",
       {u"np"}},
      {"a line given twice keeps its more recent place", "np\r\ng fox\r\nNP\r\n", {u"np", u"g fox"}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(HistoryFromFile(c.bytes).lines(), c.lines) << c.name;

  std::string hundredAndOne;
  for (int n = 0; n <= 100; ++n) hundredAndOne += "l" + std::to_string(n) + "\r\n";
  const Lines lines = HistoryFromFile(hundredAndOne).lines();
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines.back(), Numbered(99));
}

TEST(HistoryFile, WritesWhatItReadsBack) {
  LineHistory history;
  for (const char16_t* line : {u"np", u"\u00e9t\u00e9 \U0001F600", u"g red fox"}) history.add(line);
  const std::string bytes = HistoryFileBytes(history);
  EXPECT_EQ(bytes, "g red fox\r\n\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80\r\nnp\r\n");
  EXPECT_EQ(HistoryFromFile(bytes).lines(), history.lines());
}

class KeptHistoryTest : public ::testing::Test {
 protected:
  static constexpr char kFolder[] = "C:\\users\\me\\AppData\\Local\\Vandrel1.0\\";
  static constexpr char kPath[] = "C:\\users\\me\\AppData\\Local\\Vandrel1.0\\history.txt";
  KeptHistory make() {
    return KeptHistory({.files = files,
                        .registry = registry,
                        .knownFolders = folders,
                        .traceProblem = [this](std::string_view what, std::string_view reason) {
                          traced.push_back(std::string(what) + ": " + std::string(reason));
                        }});
  }
  fakes::MemoryFileSystem files;
  fakes::MemoryRegistry registry;
  fakes::FixedKnownFolders folders;
  std::vector<std::string> traced;
};

TEST_F(KeptHistoryTest, IsReadAtItsFirstUseAndSavedInTheLocalFolderAfterEachLine) {
  files.files[kPath] = "g fox\r\nnp\r\n";
  KeptHistory history = make();
  EXPECT_EQ(files.reads, 0);  // nothing read before it is wanted
  history.entered(u"np");
  EXPECT_EQ(files.files[kPath], "np\r\ng fox\r\n");
  EXPECT_TRUE(files.folders.contains(kFolder));
  EXPECT_EQ(files.files.count("C:\\users\\me\\AppData\\Roaming\\Vandrel1.0\\history.txt"), 0u);
  // A later run finds it.
  EXPECT_EQ(make().history().lines(), (Lines{u"np", u"g fox"}));
  EXPECT_TRUE(traced.empty());
}

TEST_F(KeptHistoryTest, AFileThatCannotBeReadBeginsAnEmptyHistoryAndIsTraced) {
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // nothing: no file
    const char* unreachable;           // the reason, or null
    bool traced;
  };
  const Case cases[] = {
      {"missing", std::nullopt, nullptr, false},
      {"larger than a history can be", std::string(kHistoryFileLimit + 1, 'x'), nullptr, true},
      {"unreadable", "np\r\n", "Access is denied", true},
  };
  for (const Case& c : cases) {
    files = {};
    traced.clear();
    if (c.bytes) files.files[kPath] = *c.bytes;
    if (c.unreachable) files.unreachable[kPath] = c.unreachable;
    KeptHistory history = make();
    EXPECT_TRUE(history.history().lines().empty()) << c.name;
    EXPECT_EQ(traced.size(), c.traced ? 1u : 0u) << c.name;
    if (!traced.empty()) EXPECT_TRUE(traced[0].starts_with("reading the history: ")) << traced[0];
  }
}

TEST_F(KeptHistoryTest, ASaveThatFailsLeavesTheFileWholeAndKeepsTheLinesForTheRun) {
  files.files[kPath] = "np\r\n";
  KeptHistory history = make();
  files.failNextWrites = 1;
  history.entered(u"g fox");
  EXPECT_EQ(files.files[kPath], "np\r\n");
  ASSERT_EQ(traced.size(), 1u);
  EXPECT_TRUE(traced[0].starts_with("saving the history: ")) << traced[0];
  EXPECT_EQ(history.history().lines(), (Lines{u"g fox", u"np"}));
  history.entered(u"www.a.example");
  EXPECT_EQ(files.files[kPath], "www.a.example\r\ng fox\r\nnp\r\n");
}

TEST_F(KeptHistoryTest, TheSettingZeroKeepsNoneAndClearingForgetsTheFileEitherWay) {
  for (const bool keeps : {true, false}) {
    files.files[kPath] = "np\r\n";
    registry.set("SOFTWARE\\Vandrel", "VandrelHistory", keeps ? "1" : "0");
    KeptHistory history = make();
    EXPECT_EQ(history.keeps(), keeps);
    history.entered(u"g fox");
    EXPECT_EQ(history.history().lines(), keeps ? (Lines{u"g fox", u"np"}) : Lines{});
    EXPECT_EQ(files.files[kPath], keeps ? "g fox\r\nnp\r\n" : "np\r\n");
    history.clear();
    EXPECT_TRUE(history.history().lines().empty());
    EXPECT_FALSE(files.files.contains(kPath));
    EXPECT_TRUE(make().history().lines().empty());
  }
  EXPECT_TRUE(traced.empty());
}

TEST_F(KeptHistoryTest, AMachineWithoutALocalFolderKeepsNone) {
  fakes::FixedKnownFolders none("C:\\users\\me\\AppData\\Roaming", "C:\\windows\\system32", "");
  KeptHistory history({.files = files, .registry = registry, .knownFolders = none, .traceProblem = {}});
  history.entered(u"np");
  EXPECT_FALSE(history.keeps());
  EXPECT_TRUE(files.files.empty());
}

}  // namespace
}  // namespace vandrel
