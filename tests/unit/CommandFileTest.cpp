// Reading command files and importing them into the shortcut document.

#include <gtest/gtest.h>

#include "StoreRig.h"
#include "commandbar/CommandFileImport.h"
#include "platform/Error.h"
#include "store/PathChecks.h"

namespace vandrel {
namespace {

using store::testing::Shortcut;
using store::testing::StoreRig;
using Lines = std::vector<std::string>;

// Stands for the ANSI code page: marks what it converted.
std::string FakeAnsi(std::string_view bytes) { return "ansi[" + std::string(bytes) + "]"; }

TEST(CommandFileText, Utf8WithOrWithoutMarkElseAnsiUpToAZeroByte) {
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"C:\\a\r\n\r\nnp", "C:\\a\r\n\r\nnp"},
      {"\xEF\xBB\xBF"
       "C:\\\xD0\xB4\xD0\xBE\xD0\xBC",
       "C:\\\xD0\xB4\xD0\xBE\xD0\xBC"},
      {"C:\\\xD0\xB4\xD0\xBE\xD0\xBC\r\n", "C:\\\xD0\xB4\xD0\xBE\xD0\xBC\r\n"},
      {"C:\\caf\xE9", "ansi[C:\\caf\xE9]"},
      {"\xEF\xBB\xBF", ""},
      {std::string("a\nb\0c\xE9", 6), "a\nb"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CommandFileText(c.bytes, FakeAnsi), c.text) << c.bytes;
}

TEST(CommandFileLines, EndAtCrLfCrOrLfAndAFinalBreakAddsNoLine) {
  const struct {
    const char* text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\r\n", {"a"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\n", {""}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CommandFileLines(c.text), c.lines) << c.text;
}

TEST(CommandGroups, ComeInThreesFromTheTop) {
  EXPECT_EQ(CommandGroups({}), std::vector<CommandGroup>{});
  EXPECT_EQ(CommandGroups({"a", "", "x", "b", "-p", "y,z"}),
            (std::vector<CommandGroup>{{"a", "", "x"}, {"b", "-p", "y,z"}}));
  for (std::size_t count : {1, 2, 4, 5, 7}) EXPECT_EQ(CommandGroups(Lines(count)), std::nullopt) << count;
}

class RecordingImportWindow : public ImportWindow {
 public:
  void reloadLists() override { ++reloads; }
  void showNewShortcuts() override { ++popups; }
  int reloads = 0;
  int popups = 0;
};

constexpr const char* kFile = "C:\\Users\\me\\Desktop\\tools.rcf";

class CommandFileImport : public ::testing::Test {
 protected:
  void prepare(const std::vector<Shortcut>& shortcuts, const std::string& file) {
    rig = std::make_unique<StoreRig>(shortcuts);
    for (const char* existing : {"C:\\np.exe", "C:\\calc.exe", "C:\\\xD0\xB4\\x.exe"})
      rig->files.files[existing] = "MZ";
    rig->files.files[kFile] = file;
    rig->files.writes = 0;
  }
  std::optional<std::string> import() {
    return ImportCommandFile(
        kFile,
        {rig->files, rig->store, [this](const std::string& p) { return store::PathValid(rig->files, p); },
         FakeAnsi},
        window);
  }
  std::unique_ptr<StoreRig> rig;
  RecordingImportWindow window;
};

TEST_F(CommandFileImport, AddsTheWordsNoShortcutHasYet) {
  const struct {
    const char* name;
    std::vector<Shortcut> before;
    std::string file;
    std::vector<Shortcut> after;
    int popups;
    int reloads;
  } cases[] = {
      {"two groups, new shortcuts",
       {},
       "C:\\np.exe\r\n\r\nnp, notepad\r\nwww.news.example\r\n\r\nnews\r\n",
       {{"C:\\np.exe", "", {"np", "notepad"}}, {"www.news.example", "", {"news"}}},
       1,
       1},
      {"a file of 4 lines", {}, "C:\\np.exe\r\n\r\nnp\r\nC:\\calc.exe\r\n", {}, 0, 0},
      {"same path and parameters in other letter case: only the new words",
       {{"c:\\NP.EXE", "-X", {"np"}}},
       "C:\\np.exe\n-x\nnp,edit\n",
       {{"c:\\NP.EXE", "-X", {"np", "edit"}}},
       1,
       1},
      {"a blank before a bound word passes the first test and the store leaves it out",
       {{"C:\\calc.exe", "", {"b"}}},
       "C:\\np.exe\n\na, b\n",
       {{"C:\\calc.exe", "", {"b"}}, {"C:\\np.exe", "", {"a"}}},
       1,
       1},
      {"a backslash word: the shortcut is made without words",
       {},
       "C:\\np.exe\n\n\\x\n",
       {{"C:\\np.exe", "", {}}},
       1,
       1},
      {"an empty commands line and one ending with a comma",
       {},
       "C:\\np.exe\n\n\nC:\\calc.exe\n\nc,\n",
       {{"C:\\calc.exe", "", {"c"}}},
       1,
       1},
      {"a second group gets exactly its own words",
       {},
       "C:\\np.exe\n\na,b,c\nC:\\calc.exe\n\nd\n",
       {{"C:\\np.exe", "", {"a", "b", "c"}}, {"C:\\calc.exe", "", {"d"}}},
       1,
       1},
      {"a path that fails the check is skipped",
       {},
       "C:\\missing.exe\n\nm\nC:\\calc.exe\n\nc\n",
       {{"C:\\calc.exe", "", {"c"}}},
       1,
       1},
      {"every word bound already: reloaded, nothing added",
       {{"C:\\calc.exe", "", {"c"}}},
       "C:\\np.exe\n\nC\n",
       {{"C:\\calc.exe", "", {"c"}}},
       0,
       1},
      {"only failing paths: not even reloaded", {}, "C:\\missing.exe\n\nm\n", {}, 0, 0},
      {"a non-Latin path and word in UTF-8",
       {},
       "C:\\\xD0\xB4\\x.exe\n\n\xD0\xB4\xD0\xBE\xD0\xBC\n",
       {{"C:\\\xD0\xB4\\x.exe", "", {"\xD0\xB4\xD0\xBE\xD0\xBC"}}},
       1,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prepare(c.before, c.file);
    window = {};
    EXPECT_EQ(import(), std::nullopt);
    EXPECT_EQ(rig->savedItems(), StoreRig(c.after).items());
    EXPECT_EQ(window.popups, c.popups);
    EXPECT_EQ(window.reloads, c.reloads);
  }
}

TEST_F(CommandFileImport, SavesOnceForTheWholeFile) {
  std::string file;
  for (int i = 0; i < 50; ++i) file += "C:\\np.exe\n-" + std::to_string(i) + "\nw" + std::to_string(i) + "\n";
  prepare({}, file);
  import();
  EXPECT_EQ(rig->files.writes, 1);
  EXPECT_EQ(rig->store.FindPathByCommand("w49").param, "-49");
}

TEST_F(CommandFileImport, AGroupThatRaisesKeepsTheGroupsBeforeItSaved) {
  prepare({}, "C:\\np.exe\n\nnp\nwww.a\x01.example\n\nbad\nC:\\calc.exe\n\nc\n");
  EXPECT_THROW(import(), Error);
  EXPECT_EQ(rig->savedItems(), StoreRig({{"C:\\np.exe", "", {"np"}}}).items());
  EXPECT_EQ(window.reloads, 1);
}

TEST_F(CommandFileImport, IntoADocumentThatCouldNotBeOpenedRaisesWhyAndWritesNothing) {
  prepare({}, "C:\\np.exe\n\nnp\n");
  EXPECT_THROW(rig->open("<vandel>"), Error);
  try {
    import();
    ADD_FAILURE() << "imported into a closed document";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Nothing was saved: the shortcut file could not be read (", 0),
              0u)
        << error.what();
  }
  EXPECT_EQ(rig->files.writes, 0);
  EXPECT_EQ(rig->file(), "<vandel>");
}

TEST_F(CommandFileImport, AFileOver16MegabytesIsRefusedUnread) {
  prepare({}, std::string(kMaxCommandFileBytes + 1, '\n'));
  EXPECT_EQ(
      import(),
      "The command file \"C:\\Users\\me\\Desktop\\tools.rcf\" is larger than 16 MB and was not imported.");
  EXPECT_EQ(rig->files.writes, 0);
  EXPECT_EQ(window.reloads, 0);
}

}  // namespace
}  // namespace vandrel
