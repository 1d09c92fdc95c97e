// Other launchers' files read as shortcuts, and imported the way a command file is.

#include <gtest/gtest.h>

#include "StoreRig.h"
#include "fakes/FixedFileOrigin.h"
#include "fakes/FixedKnownFolders.h"
#include "fakes/ScriptedDialogs.h"
#include "session/CommandFileImport.h"
#include "session/LauncherFile.h"
#include "session/LauncherFilesFolder.h"
#include "session/LauncherPlaceholders.h"
#include "store/PathChecks.h"
#include "text/IniText.h"

namespace vandrel {
namespace {

using Shortcuts = std::vector<LauncherShortcut>;
using Skips = std::vector<LauncherSkip>;

struct FormatCase {
  const char* name;
  std::string file;
  std::string kind;
  Shortcuts shortcuts;
  Skips skipped;
};

TEST(LauncherFile, EachFormatsEntriesBecomeShortcutsWithTheBarsPlaceholders) {
  const FormatCase cases[] = {
      {"Flow Launcher's web searches",
       R"({"SearchSources": [
  {"Title": "Google", "ActionKeyword": "gg", "Icon": "google.png",
   "Url": "https://www.google.com/search?q={q}", "Enabled": true},
  {"Title": "Wiki", "ActionKeyword": "wiki", "Url": "https://wiki.example/{q}/x?again={q}", "Enabled": true},
  {"Title": "Tube", "ActionKeyword": "yt", "Url": "https://tube.example/?q={q}", "Enabled": false},
  {"Title": "Nameless", "Url": "https://n.example/{q}", "Enabled": true},
  {"Title": "Unset", "ActionKeyword": "un", "Url": "https://u.example/{q}"},
  {"Title": "Everywhere", "ActionKeyword": "*", "Url": "https://e.example/{q}", "Enabled": true},
  {"Title": "Literal", "ActionKeyword": "lit", "Url": "https://l.example/{1}/{q}", "Enabled": true},
  {"Title": "Braces", "ActionKeyword": "br", "Url": "https://b.example/{x}", "Enabled": true},
  {"Title": "Nowhere", "ActionKeyword": "nw", "Enabled": true}
], "EnableSuggestion": false})",
       "Flow Launcher's web searches",
       {{"gg", "https://www.google.com/search?q={*}", ""},
        {"wiki", "https://wiki.example/{*}/x?again={*}", ""},
        {"br", "https://b.example/{x}", ""}},
       {{"yt", "it is disabled"},
        {"Nameless", "it has no keyword"},
        {"un", "it is disabled"},
        {"*", "it has no keyword"},
        {"lit", "its text \"https://l.example/{1}/\" holds what the bar would fill with what is typed"},
        {"nw", "it has no address"}}},
      {"Wox's web searches",
       "\xEF\xBB\xBF{\"WebSearches\": [{\"Title\": \"Maps\", \"ActionKeyword\": \"map\", "
       "\"Url\": \"https://maps.example/{q}\", \"Enabled\": true}]}",
       "Wox's web searches",
       {{"map", "https://maps.example/{*}", ""}},
       {}},
      {"the Command Palette's bookmarks",
       R"({"Data": [
  {"Name": "Docs", "Bookmark": "https://docs.example/search?q={query}", "Type": "web"},
  {"Name": "Route", "Bookmark": "https://maps.example/{from}/{to}/{from}"},
  {"Name": "Tools", "Bookmark": "C:\\Program Files\\Tools"},
  {"Name": "Term", "Bookmark": "\"C:\\Program Files\\wt.exe\" -d {folder}"},
  {"Name": "Bare", "Bookmark": "C:\\x.exe {a} {b}"},
  {"Name": "InPath", "Bookmark": "C:\\logs\\{day}.txt"},
  {"Bookmark": "https://nameless.example/"},
  {"Name": "Empty"}
]})",
       "PowerToys Command Palette's bookmarks",
       {{"Docs", "https://docs.example/search?q={*}", ""},
        {"Route", "https://maps.example/{1}/{2}/{1}", ""},
        {"Tools", "C:\\Program Files\\Tools", ""},
        {"Term", "C:\\Program Files\\wt.exe", "-d {*}"},
        {"Bare", "C:\\x.exe", "{1} {2}"}},
       {{"InPath", "its path holds a placeholder, which the bar fills only in an address or in parameters"},
        {"https://nameless.example/", "it has no name"},
        {"Empty", "it has no address or path"}}},
      {"Keypirinha's custom commands",
       "; my commands\n"
       "[main]\nmax_results = 100\n\n"
       "[cmd/np]\ncmd = \"C:\\Windows\\notepad.exe\" {{*}}\n"
       "[cmd/cp]\ncmd = C:\\bin\\cp.exe {{1}} -o {{2}}\n"
       "[cmd/var]\ncmd = ${var:dir}\\x.exe\n"
       "[cmd/named]\ncmd = C:\\x.exe {{args}}\n"
       "[cmd/nothing]\nlabel = Nothing\n"
       "[cmd/long]\ncmd = C:\\x.exe\n  --more\n",
       "Keypirinha's custom commands",
       {{"np", "C:\\Windows\\notepad.exe", "{*}"}, {"cp", "C:\\bin\\cp.exe", "{1} -o {2}"}},
       {{"var", "it names a ${variable} of Keypirinha's"},
        {"named", "it holds {{args}}, which no placeholder of the bar stands for"},
        {"nothing", "it has no cmd"},
        {"long", "it holds a line break"}}},
      {"Launchy's Runner commands",
       "[General]\nversion=249\n\n[runner]\nversion=2\n"
       "cmds\\1\\name=cmd\ncmds\\1\\file=C:\\\\Windows\\\\System32\\\\cmd.exe\ncmds\\1\\args=/K $$\n"
       "cmds\\2\\name=both\ncmds\\2\\file=C:\\\\x.exe\ncmds\\2\\args=\"$$, then $$\"\n"
       "cmds\\3\\name=typed\ncmds\\3\\file=@Variant(\\0\\0\\0\\x7f)\n"
       "cmds\\4\\name=bare\ncmds\\4\\file=C:\\\\bare.exe\n"
       "cmds\\5\\name=a,b\ncmds\\5\\file=C:\\\\x.exe\n"
       "cmds\\6\\name=@@home\ncmds\\6\\file=C:\\\\home.exe\n"
       "cmds\\size=6\n",
       "Launchy's Runner commands",
       {{"cmd", "C:\\Windows\\System32\\cmd.exe", "/K {*}"},
        {"both", "C:\\x.exe", "{*}, then {*}"},
        {"bare", "C:\\bare.exe", ""},
        {"@home", "C:\\home.exe", ""}},
       {{"typed", "its file is not text"},
        {"a,b", "its keyword holds a comma, which separates a shortcut's words"}}},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LauncherFileContent content = ReadLauncherFile(c.file);
    EXPECT_EQ(content.kind, c.kind);
    EXPECT_EQ(content.shortcuts, c.shortcuts);
    EXPECT_EQ(content.skipped, c.skipped);
  }
}

TEST(LauncherFile, AFileThatIsNoneOfTheFormatsIsRefusedNamingWhyAndWhere) {
  const std::string expected =
      ". It is none of the files Vandrel imports: " + std::string(kLauncherFilesExpected) + ".";
  const struct {
    const char* name;
    std::string file;
    std::string reason;
  } cases[] = {
      {"broken JSON", "{\"SearchSources\": [\n  {\"Title\": \"a\",}\n]}",
       "It does not read as JSON at line 2"},
      {"JSON of another shape", "{\"Sources\": []}", "Its JSON holds no list of web searches or bookmarks"},
      {"a list of the wrong name in an array", "[{\"Data\": []}]",
       "Its JSON holds no list of web searches or bookmarks"},
      {"JSON nested too deep", std::string(100, '[') + std::string(100, ']'),
       "Its JSON nests values more than 64 deep"},
      {"a number too large", "{\"Data\": [1e4000]}", "It holds a number that does not read as JSON"},
      {"ill-formed UTF-8 in JSON", "{\"Data\": [\n{\"Name\": \"\xFF\"}]}",
       "It does not read as JSON at line 2"},
      {"broken INI", "[cmd/np]\ncmd = x.exe\nthis line means nothing\n",
       "It reads neither as JSON nor as INI: at line 3: a line is neither a section nor \"key = value\""},
      {"INI of another program", "[Desktop Entry]\nName=x\n",
       "Its INI holds no [cmd/NAME] sections and no Runner commands"},
      {"a command file", "C:\\np.exe\n\nnp\n",
       "It reads neither as JSON nor as INI: at line 1: a line is neither a section nor \"key = value\""},
      {"an empty file", "", "Its INI holds no [cmd/NAME] sections and no Runner commands"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadLauncherFile(c.file);
      ADD_FAILURE() << "read";
    } catch (const LauncherFileRefused& refused) {
      EXPECT_EQ(refused.what(), c.reason + expected);
    }
  }
}

TEST(IniText, ReadsSectionsValuesAndContinuationsAndNamesTheLineThatDoesNot) {
  EXPECT_EQ(
      ReadIniText("# c\n[ a ]\nk = v = w \n; c\nm=\n  more\n\tlines\n\n[b]\nn = 1\n"),
      (std::vector<IniValue>{{"a", "k", "v = w", 3}, {"a", "m", "\nmore\nlines", 5}, {"b", "n", "1", 10}}));
  const struct {
    std::string text;
    std::size_t line;
  } broken[] = {
      {"k = v\n", 1},     {"[a]\nk = v\n\n  lost\n", 4}, {"[a\n", 1}, {"[]\n", 1}, {"[a]\n= v\n", 2},
      {"[a]\nword\n", 2},
  };
  for (const auto& c : broken) {
    try {
      ReadIniText(c.text);
      ADD_FAILURE() << c.text;
    } catch (const IniError& error) {
      EXPECT_EQ(error.line(), c.line) << c.text;
    }
  }
}

TEST(LauncherPlaceholders, EachLaunchersFormBecomesTheBars) {
  using Map = std::optional<std::string> (*)(std::string_view, std::string&);
  const struct {
    Map map;
    const char* from;
    std::optional<std::string> to;
  } cases[] = {
      {FromQueryPlaceholder, "a{q}b{q}", "a{*}b{*}"},
      {FromQueryPlaceholder, "{Q} {", "{Q} {"},
      {FromQueryPlaceholder, "{clipboard}{q}", std::nullopt},
      {FromDoubleBracePlaceholders, "{{*}} {{1}} {{9}}", "{*} {1} {9}"},
      {FromDoubleBracePlaceholders, "{{10}}", std::nullopt},
      {FromDoubleBracePlaceholders, "{{q}}", std::nullopt},
      {FromDoubleBracePlaceholders, "{{1}", std::nullopt},  // the bar would fill its {1}
      {FromDoubleBracePlaceholders, "{{1} {*}", std::nullopt},
      {FromDollarPlaceholders, "$$ $$$", "{*} {*}$"},
      {FromDollarPlaceholders, "$ {2}", std::nullopt},
      {FromNamedPlaceholders, "{a}{a}", "{*}{*}"},
      {FromNamedPlaceholders, "{b}{a}{b}", "{1}{2}{1}"},
      {FromNamedPlaceholders, "{1}{2}{3}{4}{5}{6}{7}{8}{9}", "{1}{2}{3}{4}{5}{6}{7}{8}{9}"},
      {FromNamedPlaceholders, "{1}{2}{3}{4}{5}{6}{7}{8}{9}{10}", std::nullopt},
      {FromNamedPlaceholders, "{} x", "{} x"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(c.map(c.from, why), c.to) << c.from;
    EXPECT_EQ(why.empty(), c.to.has_value()) << c.from;
  }
}

TEST(LauncherFilesFolder, IsTheFirstLaunchersFolderThatExists) {
  fakes::MemoryFileSystem files;
  fakes::FixedKnownFolders folders("C:\\Roaming", "C:\\windows\\system32", "C:\\Local");
  EXPECT_EQ(LauncherFilesFolder(folders, files), "");
  files.folders.insert("C:\\Roaming\\Launchy");
  EXPECT_EQ(LauncherFilesFolder(folders, files), "C:\\Roaming\\Launchy");
  files.folders.insert("C:\\Local\\Packages\\Microsoft.CommandPalette_8wekyb3d8bbwe\\LocalState");
  EXPECT_EQ(LauncherFilesFolder(folders, files),
            "C:\\Local\\Packages\\Microsoft.CommandPalette_8wekyb3d8bbwe\\LocalState");
  files.folders.insert("C:\\Roaming\\FlowLauncher\\Settings\\Plugins\\Flow.Launcher.Plugin.WebSearch");
  EXPECT_EQ(LauncherFilesFolder(folders, files),
            "C:\\Roaming\\FlowLauncher\\Settings\\Plugins\\Flow.Launcher.Plugin.WebSearch");
}

class NoPopup : public ImportWindow {
 public:
  void showNewShortcuts() override { ++popups; }
  int popups = 0;
};

constexpr const char* kSettings = "C:\\Users\\me\\AppData\\Roaming\\FlowLauncher\\Settings.json";

struct LauncherImport {
  explicit LauncherImport(std::vector<store::testing::Shortcut> before, std::string file) : rig(before) {
    rig.files.files["C:\\np.exe"] = "MZ";
    rig.files.files[kSettings] = std::move(file);
    rig.files.writes = 0;
  }
  std::optional<std::string> run() {
    return ImportCommandFile(
        kSettings,
        {.files = rig.files,
         .origin = origin,
         .shortcuts = rig.store,
         .pathValid = [this](const std::string& p) { return store::PathValid(rig.files, p); },
         .ansiToUtf8 = [](std::string_view ansi) { return std::string(ansi); },
         .confirm = [this](const RiskQuestion& q) { return dialogs.confirmRisk(q); },
         .source = ImportSource::LauncherFile},
        window);
  }
  store::testing::StoreRig rig;
  fakes::FixedFileOrigin origin;
  fakes::ScriptedDialogs dialogs;
  NoPopup window;
};

const std::string kSearches = R"({"SearchSources": [
  {"Title": "Google", "ActionKeyword": "gg", "Url": "https://www.google.com/search?q={q}", "Enabled": true},
  {"Title": "Mine", "ActionKeyword": "mine", "Url": "https://mine.example/{q}", "Enabled": true},
  {"Title": "Off", "ActionKeyword": "off", "Url": "https://off.example/{q}", "Enabled": false},
  {"Title": "Claimed", "ActionKeyword": "\\x", "Url": "https://x.example/{q}", "Enabled": true},
  {"Title": "Missing", "ActionKeyword": "np", "Url": "C:\\gone\\{q}", "Enabled": true}
]})";

TEST(LauncherFileImport, AddsAfterAQuestionListingEveryTargetAndTellsWhatItAddedSkippedAndRefused) {
  LauncherImport import({{"C:\\np.exe", "", {"Mine"}}}, kSearches);
  import.dialogs.answers = {true};
  const std::optional<std::string> told = import.run();
  ASSERT_EQ(import.dialogs.risks.size(), 1u);
  EXPECT_EQ(import.dialogs.risks[0],
            (RiskQuestion{
                "The file \"" + std::string(kSettings) +
                    "\" holds Flow Launcher's web searches.\n\nIt adds 2 command words, with these targets:",
                {"gg -> https://www.google.com/search?q={*}", "np -> C:\\gone\\{*}"},
                "Import them?"}));
  EXPECT_EQ(
      told,
      "From Flow Launcher's web searches in \"" + std::string(kSettings) +
          "\":\nAdded 1 command word: gg.\nSkipped 3: off (it is disabled); \\x (the bar's own commands "
          "claim it); mine (a shortcut has it already).\nRefused 1: np (its target C:\\gone\\{*} is not "
          "there).");
  EXPECT_EQ(import.rig.savedItems(),
            store::testing::StoreRig(
                {{"C:\\np.exe", "", {"Mine"}}, {"https://www.google.com/search?q={*}", "", {"gg"}}})
                .items());
  EXPECT_EQ(import.rig.files.writes, 1);
  EXPECT_EQ(import.window.popups, 1);
}

TEST(LauncherFileImport, NoToTheQuestionChangesNothing) {
  LauncherImport import({}, kSearches);
  EXPECT_EQ(import.run(), std::nullopt);
  EXPECT_EQ(import.dialogs.risks.size(), 1u);
  EXPECT_EQ(import.rig.files.writes, 0);
}

TEST(LauncherFileImport, AFileThatIsNoneOfTheFormatsIsToldAndChangesNothing) {
  LauncherImport import({}, "C:\\np.exe\n\nnp\n");
  const std::optional<std::string> told = import.run();
  ASSERT_TRUE(told);
  EXPECT_TRUE(
      told->starts_with("The file \"" + std::string(kSettings) + "\" was not imported. It reads neither"))
      << *told;
  EXPECT_TRUE(import.dialogs.risks.empty());
  EXPECT_EQ(import.rig.files.writes, 0);
}

TEST(LauncherFileImport, AFileThatIsNotThereOrTooLargeIsToldUnread) {
  const struct {
    const char* name;
    std::optional<std::string> file;
    std::string told;
  } cases[] = {
      {"not there", std::nullopt, "\" was not imported: there is no such file."},
      {"above 16 MB", std::string(16 * 1024 * 1024 + 1, ' '),
       "\" is larger than 16 MB and was not imported."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LauncherImport import({}, c.file.value_or(""));
    if (!c.file) import.rig.files.files.erase(kSettings);
    EXPECT_EQ(import.run(), "The file \"" + std::string(kSettings) + c.told);
    EXPECT_TRUE(import.dialogs.risks.empty());
    EXPECT_EQ(import.rig.files.writes, 0);
  }
}

// A long list in the box names its first thirty and counts the rest.
TEST(LauncherFileImport, TheBoxCountsWhatItCannotName) {
  std::string searches = R"({"SearchSources": [)";
  for (int i = 0; i < 40; ++i)
    searches += std::string(i ? "," : "") + R"({"ActionKeyword": "w)" + std::to_string(i) +
                R"(", "Url": "https://x.example/{q}", "Enabled": )" + (i < 35 ? "true" : "false") + "}";
  LauncherImport import({}, searches + "]}");
  import.dialogs.answers = {true};
  const std::string told = import.run().value_or("");
  EXPECT_NE(told.find("Added 35 command words: w0, w1, "), std::string::npos) << told;
  EXPECT_NE(told.find(", w29 and 5 more.\nSkipped 5: w35 (it is disabled); "), std::string::npos) << told;
}

TEST(LauncherFileImport, ADownloadedFileSaysWhereItCameFrom) {
  LauncherImport import({}, kSearches);
  import.rig.files.streams[std::string(kSettings) + ":Zone.Identifier"] = "[ZoneTransfer]\r\nZoneId=3\r\n";
  import.run();
  ASSERT_EQ(import.dialogs.risks.size(), 1u);
  EXPECT_NE(import.dialogs.risks[0].text.find(
                "It was saved from the Internet. Import it only if you trust where it came from."),
            std::string::npos)
      << import.dialogs.risks[0].text;
  EXPECT_EQ(import.rig.files.writes, 0);
}

}  // namespace
}  // namespace vandrel
