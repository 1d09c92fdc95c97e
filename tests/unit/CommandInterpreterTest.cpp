#include <gtest/gtest.h>

#include "commandbar/AddressEncoding.h"
#include "commandbar/CommandInterpreter.h"
#include "fakes/MemoryCommandLookups.h"

namespace vandrel {
namespace {

// A small store and file system: the shortcuts, the paths PathValid accepts, what exists, which drives
// hold a medium.
fakes::MemoryCommandLookups SampleLookups() {
  fakes::MemoryCommandLookups lookups;
  lookups.shortcuts = {
      {"np", {"C:\\Windows\\notepad.exe", "/a b"}},
      {"web", {"www.example.com", ""}},
      {"site", {"http://example.com/", "ignored"}},
      {"files", {"ftp://files.example/", ""}},
      {"upper", {"HTTP://EXAMPLE.COM", ""}},
      {"gone", {"Q:\\missing.exe", ""}},
      {"blank", {"", "x"}},
      {"g news", {"http://news.example/", ""}},
      {"quoted", {"http://a.example/\" --flag \"z", "p q"}},
      {"Web", {"WWW.example.com", ""}},
  };
  lookups.validPaths = {"C:\\Windows\\notepad.exe",       "www.example.com",    "http://example.com/",
                        "ftp://files.example/",           "HTTP://EXAMPLE.COM", "http://news.example/",
                        "http://a.example/\" --flag \"z", "WWW.example.com"};
  lookups.existing = {"c:", "d:", "c:\\windows", "c:\\x.txt"};
  lookups.drivesWithMedium = {'c'};
  return lookups;
}

struct Expected {
  CommandAction action;
  std::optional<ShellRequest> shell;
  PopupPicture popup = PopupPicture::None;
  std::string iconPath;
  std::string argument;
};

Expected Action(CommandAction action, std::string argument = {}) {
  return {action, std::nullopt, PopupPicture::None, {}, std::move(argument)};
}
Expected Opens(std::string file, std::string parameters, PopupPicture popup, std::string icon = {}) {
  return {CommandAction::Launch,
          ShellRequest{std::move(file), std::move(parameters)},
          popup,
          std::move(icon),
          {}};
}
Expected Shell(std::string line) { return Opens(std::move(line), "", PopupPicture::None); }

struct Case {
  std::string line;
  Expected expected;
};

// Each line of the table gives its command, with no message.
template <typename Cases>
void ExpectInterpreted(const Cases& cases, CommandLookups& lookups) {
  for (const Case& c : cases) {
    Command got = InterpretCommand(c.line, lookups, SearchHosts{});
    SCOPED_TRACE("line \"" + c.line + "\"");
    EXPECT_EQ(got.action, c.expected.action);
    EXPECT_EQ(got.shell, c.expected.shell);
    EXPECT_EQ(got.popup, c.expected.popup);
    EXPECT_EQ(got.iconPath, c.expected.iconPath);
    EXPECT_EQ(got.argument, c.expected.argument);
    EXPECT_EQ(got.message, "");
  }
}

const std::string kRundll32 = "C:\\windows\\system32\\rundll32.exe";

const Case kCases[] = {
    // 1: shortcuts, before every built-in rule; the picture test is case-sensitive.
    {"np",
     Opens("C:\\Windows\\notepad.exe", "/a b", PopupPicture::AssociatedIcon, "C:\\Windows\\notepad.exe")},
    // A "www." path opens as the site; an address goes percent-encoded, its parameters as they are.
    {"web", Opens("http://www.example.com", "", PopupPicture::Html)},
    {"Web", Opens("http://WWW.example.com", "", PopupPicture::AssociatedIcon, "WWW.example.com")},
    {"quoted", Opens("http://a.example/%22%20--flag%20%22z", "p q", PopupPicture::Html)},
    {"site", Opens("http://example.com/", "ignored", PopupPicture::Html)},
    {"files", Opens("ftp://files.example/", "", PopupPicture::Html)},
    {"upper", Opens("HTTP://EXAMPLE.COM", "", PopupPicture::AssociatedIcon, "HTTP://EXAMPLE.COM")},
    {"g news", Opens("http://news.example/", "", PopupPicture::Html)},
    {"blank", Shell("blank")},
    {"np ", Shell("np ")},
    // 2 to 16, exact words and beginnings.
    {"\\edit", Action(CommandAction::OpenEditPage)},
    {"\\e", Action(CommandAction::OpenEditPage)},
    {"\\add", Action(CommandAction::OpenAddPage)},
    {"\\a", Action(CommandAction::OpenAddPage)},
    {"\\notes", Action(CommandAction::OpenNotesPage)},
    {"\\n", Action(CommandAction::OpenNotesPage)},
    {"\\help", Action(CommandAction::OpenHelpPage)},
    {"\\?", Action(CommandAction::OpenHelpPage)},
    {"\\h", Action(CommandAction::OpenHelpPage)},
    {"\\hlp", Action(CommandAction::OpenHelpPage)},
    {"\\update", Action(CommandAction::UpdateCheck)},
    {"\\u", Action(CommandAction::UpdateCheck)},
    {"\\about", Action(CommandAction::ShowAboutBox)},
    {"\\", Action(CommandAction::ShowAboutBox)},
    {"\\exit", Action(CommandAction::CloseBar)},
    {"\\x", Action(CommandAction::CloseBar)},
    {"\\control panel", Opens(kRundll32, "shell32.dll,Control_RunDLL", PopupPicture::None)},
    {"\\c", Opens(kRundll32, "shell32.dll,Control_RunDLL", PopupPicture::None)},
    {"\\+", Action(CommandAction::RunAtLogon)},
    {"\\-", Action(CommandAction::StopRunAtLogon)},
    // The hot-key text is the rest of the line after "\k " or "\key ", neither trimmed nor checked.
    {"\\k ctrl+alt+x", Action(CommandAction::SetHotKey, "ctrl+alt+x")},
    {"\\key ctrl+alt+x", Action(CommandAction::SetHotKey, "ctrl+alt+x")},
    {"\\k alt+ctrl+x ", Action(CommandAction::SetHotKey, "alt+ctrl+x ")},
    {"\\k  ^q", Action(CommandAction::SetHotKey, " ^q")},
    {"\\key \\k x", Action(CommandAction::SetHotKey, "\\k x")},
    {"\\k ", Action(CommandAction::SetHotKey, "")},
    {"\\key ", Action(CommandAction::SetHotKey, "")},
    {"\\i", Action(CommandAction::OpenInfoPage)},
    {"\\info", Action(CommandAction::OpenInfoPage)},
    // The delay text is what follows the line's first space, whatever word claimed the line.
    {"\\s", Action(CommandAction::TurnOff, "")},
    {"\\s 120", Action(CommandAction::TurnOff, "120")},
    {"\\shutdown 120", Action(CommandAction::TurnOff, "120")},
    {"\\s ", Action(CommandAction::TurnOff, "")},
    {"\\s  120", Action(CommandAction::TurnOff, " 120")},
    {"\\s 120 now", Action(CommandAction::TurnOff, "120 now")},
    {"\\turnoff", Action(CommandAction::TurnOff)},
    {"\\status", Action(CommandAction::TurnOff)},
    {"\\tools", Action(CommandAction::TurnOff)},
    {"\\tools 5", Action(CommandAction::TurnOff, "5")},
    {"\\r", Action(CommandAction::Restart)},
    {"\\run", Action(CommandAction::Restart)},
    {"\\reboot 30", Action(CommandAction::Restart, "30")},
    {"\\r2 30", Action(CommandAction::Restart, "30")},
    {"\\l", Action(CommandAction::LogOff)},
    {"\\log off", Action(CommandAction::LogOff)},
    {"\\logoff", Action(CommandAction::LogOff)},
    {"\\log out", Action(CommandAction::LogOff)},
    {"\\logout", Action(CommandAction::LogOff)},
    // "\import" alone asks for the file; with a blank, what follows names it, as typed.
    {"\\import", Action(CommandAction::ImportLauncherFile, "")},
    {"\\import ", Action(CommandAction::ImportLauncherFile, "")},
    {"\\import c:\\my files\\launchy.ini",
     Action(CommandAction::ImportLauncherFile, "c:\\my files\\launchy.ini")},
    {"\\import  x ", Action(CommandAction::ImportLauncherFile, " x ")},
    {"\\history clear", Action(CommandAction::ClearHistory)},
    // Not exact, or not followed by the space: the shell gets the line.
    {"\\k", Shell("\\k")},
    {"\\key", Shell("\\key")},
    {"\\kx", Shell("\\kx")},
    {"\\help ", Shell("\\help ")},
    {" \\help", Shell(" \\help")},
    {"\\logoff 5", Shell("\\logoff 5")},
    {"\\c ", Shell("\\c ")},
    {"\\exit2", Shell("\\exit2")},
    {"\\imports", Shell("\\imports")},
    {"\\imp", Shell("\\imp")},
    {"\\history", Shell("\\history")},
    // 17 and 18: spaces become "+"; a quote or a control character is percent-encoded.
    {"g red fox",
     Opens("http://www.google.com/search?q=red+fox&ie=utf-8&oe=utf-8", "", PopupPicture::Google)},
    {"g ", Opens("http://www.google.com/search?q=&ie=utf-8&oe=utf-8", "", PopupPicture::Google)},
    {"g  a&b=c d\xC3\xA9 ",
     Opens("http://www.google.com/search?q=+a&b=c+d\xC3\xA9+&ie=utf-8&oe=utf-8", "", PopupPicture::Google)},
    {"g \"a\"\tb",
     Opens("http://www.google.com/search?q=%22a%22%09b&ie=utf-8&oe=utf-8", "", PopupPicture::Google)},
    {"y red fox", Opens("http://search.yahoo.com/search?p=red+fox&ei=UTF-8", "", PopupPicture::Yahoo)},
    {"y ", Opens("http://search.yahoo.com/search?p=&ei=UTF-8", "", PopupPicture::Yahoo)},
    {"g", Shell("g")},
    {"gmail", Shell("gmail")},
    {"yes", Shell("yes")},
    // 19.
    {"www.example.org", Opens("http://www.example.org", "", PopupPicture::Html)},
    {"www.", Opens("http://www.", "", PopupPicture::Html)},
    {"www.a.example/\" --flag \"z",
     Opens("http://www.a.example/%22%20--flag%20%22z", "", PopupPicture::Html)},
    {"wwwexample", Shell("wwwexample")},
    // 20: addresses, existing files and folders, bare drives.
    {"http://x.example/a b", Opens("http://x.example/a%20b", "", PopupPicture::Html)},
    {"ftp://f.example", Opens("ftp://f.example", "", PopupPicture::Html)},
    {"https://x.example", Opens("https://x.example", "", PopupPicture::Html)},
    {"https://x.example/\"a b\x7f", Opens("https://x.example/%22a%20b%7F", "", PopupPicture::Html)},
    {"gopher://x.example/\"a b\x7f", Shell("gopher://x.example/%22a%20b%7F")},
    {"c:\\my files\\a \"b\".txt", Shell("c:\\my files\\a \"b\".txt")},  // not an address: as typed
    {"c:\\windows", Opens("c:\\windows", "", PopupPicture::AssociatedIcon, "c:\\windows")},
    {"c:\\x.txt", Opens("c:\\x.txt", "", PopupPicture::AssociatedIcon, "c:\\x.txt")},
    {"c:", Opens("c:", "", PopupPicture::AssociatedIcon, "c:\\")},
    {"d:", Opens("d:", "", PopupPicture::AssociatedIcon, "d:")},
    {"c:\\nothing", Shell("c:\\nothing")},
};

TEST(InterpretCommand, PicksTheFirstRuleThatClaimsTheLine) {
  fakes::MemoryCommandLookups lookups = SampleLookups();
  ExpectInterpreted(kCases, lookups);
}

TEST(InterpretCommand, RefusesAShortcutWhosePathFailsTheCheck) {
  fakes::MemoryCommandLookups lookups = SampleLookups();
  Command got = InterpretCommand("gone", lookups, SearchHosts{});
  EXPECT_EQ(got.action, CommandAction::RefusePath);
  EXPECT_EQ(got.message, "Path don't exists or drive empty.");
  EXPECT_FALSE(got.shell);
  EXPECT_EQ(got.popup, PopupPicture::None);
}

TEST(InterpretCommand, SearchesOnTheConfiguredHosts) {
  fakes::MemoryCommandLookups lookups = SampleLookups();
  SearchHosts hosts{"search.internal", "find.internal:8080"};
  EXPECT_EQ(InterpretCommand("g a b", lookups, hosts).shell->file,
            "http://search.internal/search?q=a+b&ie=utf-8&oe=utf-8");
  EXPECT_EQ(InterpretCommand("y a b", lookups, hosts).shell->file,
            "http://find.internal:8080/search?p=a+b&ei=UTF-8");
}

// Shortcuts that take what is typed after their word.
fakes::MemoryCommandLookups LookupsWithArguments() {
  fakes::MemoryCommandLookups lookups = SampleLookups();
  lookups.shortcuts["wiki"] = {"http://w.example/wiki/{*}", ""};
  lookups.shortcuts["mail"] = {"C:\\Mail\\mail.exe", "/to {1} /subject {2}"};
  lookups.shortcuts["say"] = {"C:\\Tools\\say.exe", "{*}"};
  lookups.shortcuts["paste"] = {"www.p.example/?t={clipboard}", "{*}"};
  lookups.shortcuts["odd"] = {"C:\\Tools\\{1}.exe", ""};  // not an address: the path is never filled
  lookups.shortcuts["doc"] = {"%DOCS%\\a.txt", ""};
  lookups.shortcuts["cfg"] = {"C:\\Tools\\edit.exe", "%APPDATA%\\{1}.ini"};
  lookups.validPaths.insert({"http://w.example/wiki/{*}", "C:\\Mail\\mail.exe", "C:\\Tools\\say.exe",
                             "www.p.example/?t={clipboard}", "C:\\Tools\\{1}.exe", "D:\\docs\\a.txt",
                             "C:\\Tools\\edit.exe"});
  lookups.existing.insert({"D:\\docs", "D:\\docs\\a.txt"});
  lookups.environment.variables = {{"DOCS", "D:\\docs"}, {"APPDATA", "C:\\Users\\ann\\AppData"}};
  lookups.clipboard.contents = "copied text";
  return lookups;
}

TEST(InterpretCommand, FillsTheShortcutThatTakesWhatIsTypedAfterItsWord) {
  const Case cases[] = {
      {"wiki red fox", Opens("http://w.example/wiki/red%20fox", "", PopupPicture::Html)},
      {"wiki a&b \"c\"", Opens("http://w.example/wiki/a%26b%20%22c%22", "", PopupPicture::Html)},
      // The word alone, or with nothing after its blank: the placeholders are empty.
      {"wiki", Opens("http://w.example/wiki/", "", PopupPicture::Html)},
      {"wiki ", Opens("http://w.example/wiki/", "", PopupPicture::Html)},
      {"mail ann hello there", Opens("C:\\Mail\\mail.exe", "/to ann /subject hello",
                                     PopupPicture::AssociatedIcon, "C:\\Mail\\mail.exe")},
      {"mail ann",
       Opens("C:\\Mail\\mail.exe", "/to ann /subject ", PopupPicture::AssociatedIcon, "C:\\Mail\\mail.exe")},
      // What is typed stays one argument: it cannot add a switch of its own.
      {"say hi \" /evil",
       Opens("C:\\Tools\\say.exe", "\"hi \\\" /evil\"", PopupPicture::AssociatedIcon, "C:\\Tools\\say.exe")},
      {"paste x y", Opens("http://www.p.example/?t=copied%20text", "\"x y\"", PopupPicture::Html)},
      // Variables are expanded before the typed text goes in, never in it.
      {"cfg %docs%", Opens("C:\\Tools\\edit.exe", "C:\\Users\\ann\\AppData\\%docs%.ini",
                           PopupPicture::AssociatedIcon, "C:\\Tools\\edit.exe")},
      // A placeholder in a program's path is text; such a shortcut takes no arguments.
      {"odd", Opens("C:\\Tools\\{1}.exe", "", PopupPicture::AssociatedIcon, "C:\\Tools\\{1}.exe")},
      {"odd x", Shell("odd x")},
      // A shortcut without placeholders takes nothing after its word; nor does a word not first.
      {"np file.txt", Shell("np file.txt")},
      {" wiki red", Shell(" wiki red")},
      {"wikired", Shell("wikired")},
  };
  fakes::MemoryCommandLookups lookups = LookupsWithArguments();
  ExpectInterpreted(cases, lookups);
}

TEST(InterpretCommand, ReadsTheClipboardOnlyForAShortcutThatAsksForIt) {
  fakes::MemoryCommandLookups lookups = LookupsWithArguments();
  InterpretCommand("wiki red fox", lookups, SearchHosts{});
  InterpretCommand("mail ann", lookups, SearchHosts{});
  InterpretCommand("np", lookups, SearchHosts{});
  EXPECT_EQ(lookups.clipboard.reads, 0);
  InterpretCommand("paste", lookups, SearchHosts{});
  EXPECT_EQ(lookups.clipboard.reads, 1);
}

TEST(InterpretCommand, TakesTheClipboardsTextUpTo32KilobytesAndNoneAsEmpty) {
  fakes::MemoryCommandLookups lookups = LookupsWithArguments();
  lookups.shortcuts["copy"] = {"C:\\Tools\\say.exe", "-t {clipboard}"};
  lookups.validPaths.insert("C:\\Tools\\say.exe");
  const std::string quarter(4 * 1024, 'x');
  // 16,384 UTF-16 code units: a character beyond the basic plane takes two.
  lookups.clipboard.contents =
      quarter + quarter + quarter + std::string(4 * 1024 - 2, 'x') + "\xF0\x9F\x98\x80";
  EXPECT_EQ(InterpretCommand("copy", lookups, SearchHosts{}).shell->parameters,
            "-t " + *lookups.clipboard.contents);
  *lookups.clipboard.contents += "y";
  const Command tooLarge = InterpretCommand("copy", lookups, SearchHosts{});
  EXPECT_EQ(tooLarge.action, CommandAction::RefusePath);
  EXPECT_EQ(tooLarge.message, "Not run: the clipboard holds more than 32 KB of text.");
  EXPECT_FALSE(tooLarge.shell);
  lookups.clipboard.contents.reset();
  EXPECT_EQ(InterpretCommand("copy", lookups, SearchHosts{}).shell->parameters, "-t ");
  EXPECT_EQ(InterpretCommand("paste", lookups, SearchHosts{}).shell->file, "http://www.p.example/?t=");
}

TEST(InterpretCommand, RefusesACommandLineLongerThanTheSystemTakes) {
  fakes::MemoryCommandLookups lookups = LookupsWithArguments();
  // "C:\Tools\say.exe" in quotes, a blank, the parameters and the ending zero: 32,767 at most.
  const std::string longest(32767 - 16 - 4, 'x');
  EXPECT_EQ(InterpretCommand("say " + longest, lookups, SearchHosts{}).shell->parameters, longest);
  const Command refused = InterpretCommand("say " + longest + "x", lookups, SearchHosts{});
  EXPECT_EQ(refused.action, CommandAction::RefusePath);
  EXPECT_EQ(refused.message,
            "Not run: the command line would be longer than the 32,767 characters that Windows takes.");
  // Encoded in an address, a character may take three.
  EXPECT_EQ(InterpretCommand("wiki " + std::string(11000, '&'), lookups, SearchHosts{}).action,
            CommandAction::RefusePath);
}

TEST(InterpretCommand, PassesTypedAndCopiedTextToCmdOnlyInsideItsQuotes) {
  fakes::MemoryCommandLookups lookups = LookupsWithArguments();
  lookups.shortcuts["run"] = {"%TOOLS%\\run.cmd", "{*}"};
  lookups.shortcuts["runcopy"] = {"C:\\Tools\\run.cmd", "{clipboard}"};
  lookups.shortcuts["echo"] = {"C:\\Windows\\System32\\CMD.EXE", "/c echo {*}"};
  lookups.shortcuts["site"] = {"http://x.example/run.cmd", "{*}"};
  lookups.environment.variables["TOOLS"] = "C:\\Tools";
  lookups.validPaths.insert(
      {"C:\\Tools\\run.cmd", "C:\\Windows\\System32\\CMD.EXE", "http://x.example/run.cmd"});
  lookups.clipboard.contents = "x\" & echo pwned>C:\\pwned.txt & rem \"";
  const std::string script = "C:\\Tools\\run.cmd";
  const Case launched[] = {
      {"run a & b", Opens(script, "\"a & b\"", PopupPicture::AssociatedIcon, script)},
      {"echo a|b", Opens("C:\\Windows\\System32\\CMD.EXE", "/c echo \"a|b\"", PopupPicture::AssociatedIcon,
                         "C:\\Windows\\System32\\CMD.EXE")},
      // An address is no script, whatever its name.
      {"site a&b", Opens("http://x.example/run.cmd", "a&b", PopupPicture::Html)},
  };
  ExpectInterpreted(launched, lookups);
  const struct {
    std::string line;
    std::string message;
  } refused[] = {
      {"runcopy",
       "Not run: the copied text holds a quotation mark, which cmd.exe would read as the end of its quotes."},
      {"run 100%",
       "Not run: the typed text holds \"%\", which cmd.exe reads as part of a variable, even inside quotes."},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE("line \"" + c.line + "\"");
    const Command got = InterpretCommand(c.line, lookups, SearchHosts{});
    EXPECT_EQ(got.action, CommandAction::RefusePath);
    EXPECT_EQ(got.message, c.message);
    EXPECT_FALSE(got.shell);
    EXPECT_EQ(got.popup, PopupPicture::None);
  }
}

TEST(InterpretCommand, RefusesAShortcutWithArgumentsWhosePathFailsTheCheck) {
  fakes::MemoryCommandLookups lookups = LookupsWithArguments();
  lookups.shortcuts["gone2"] = {"Q:\\missing.exe", "{*}"};
  EXPECT_EQ(InterpretCommand("gone2 x", lookups, SearchHosts{}).action, CommandAction::RefusePath);
}

// Every line that a rule before the shell's claims today gives the same action when the first word of
// each line with a blank is also the word of a shortcut that takes arguments (as the store has them: no
// word begins with a backslash); only the shell's lines may change.
TEST(InterpretCommand, ShortcutsWithArgumentsTakeOnlyTheShellsLines) {
  fakes::MemoryCommandLookups today = SampleLookups();
  fakes::MemoryCommandLookups withArguments = SampleLookups();
  const std::string marker = "C:\\Takes\\arguments.exe";
  withArguments.validPaths.insert(marker);
  for (const Case& c : kCases) {
    const std::size_t blank = c.line.find(' ');
    if (blank == std::string::npos) continue;
    const std::string firstWord = c.line.substr(0, blank);
    if (!firstWord.empty() && !firstWord.starts_with('\\') && !withArguments.shortcuts.count(firstWord))
      withArguments.shortcuts[firstWord] = {marker, "{*}"};
  }
  for (const Case& c : kCases) {
    SCOPED_TRACE("line \"" + c.line + "\"");
    const Command before = InterpretCommand(c.line, today, SearchHosts{});
    const Command after = InterpretCommand(c.line, withArguments, SearchHosts{});
    const bool shellsLine = before.shell && before.shell->parameters.empty() &&
                            (before.shell->file == c.line || before.shell->file == ShellSafeAddress(c.line));
    const bool takenByShortcut = after.shell && after.shell->file == marker;
    if (shellsLine && takenByShortcut) continue;
    EXPECT_FALSE(takenByShortcut);
    EXPECT_EQ(after.action, before.action);
    EXPECT_EQ(after.shell, before.shell);
    EXPECT_EQ(after.popup, before.popup);
    EXPECT_EQ(after.argument, before.argument);
  }
  // And the shell's lines with such a word and a blank are indeed taken.
  EXPECT_EQ(InterpretCommand("c:\\my files\\a \"b\".txt", withArguments, SearchHosts{}).shell->file, marker);
}

TEST(InterpretCommand, ExpandsVariablesInPathsWhenCheckedAndOpened) {
  fakes::MemoryCommandLookups lookups = LookupsWithArguments();
  EXPECT_EQ(InterpretCommand("doc", lookups, SearchHosts{}).shell, (ShellRequest{"D:\\docs\\a.txt", ""}));
  EXPECT_EQ(InterpretCommand("doc", lookups, SearchHosts{}).iconPath, "D:\\docs\\a.txt");
  // A typed path too; the input line gives the name in lower case, which the system's names ignore.
  const Command typed = InterpretCommand("%docs%\\a.txt", lookups, SearchHosts{});
  EXPECT_EQ(typed.shell, (ShellRequest{"D:\\docs\\a.txt", ""}));
  EXPECT_EQ(typed.popup, PopupPicture::AssociatedIcon);
  // An unset variable stays, and the path is then checked as it is.
  lookups.environment.variables.clear();
  EXPECT_EQ(InterpretCommand("doc", lookups, SearchHosts{}).action, CommandAction::RefusePath);
}

TEST(InterpretCommand, ShowsTheTargetInItsFolderOrRunsItAsAdministrator) {
  struct ModeCase {
    std::string line;
    LaunchMode mode;
    ShellRequest shell;
  };
  const std::string explorer = "C:\\windows\\explorer.exe";
  const ModeCase cases[] = {
      {"np", LaunchMode::ShowInFolder, {explorer, "/select,\"C:\\Windows\\notepad.exe\""}},
      {"c:\\x.txt", LaunchMode::ShowInFolder, {explorer, "/select,\"c:\\x.txt\""}},
      {"doc", LaunchMode::ShowInFolder, {explorer, "/select,\"D:\\docs\\a.txt\""}},
      {"np", LaunchMode::RunAsAdministrator, {"C:\\Windows\\notepad.exe", "/a b", true}},
      {"mail ann", LaunchMode::RunAsAdministrator, {"C:\\Mail\\mail.exe", "/to ann /subject ", true}},
      {"regedit", LaunchMode::RunAsAdministrator, {"regedit", "", true}},
      // Nothing there to select: the shell opens the line as Enter does.
      {"regedit", LaunchMode::ShowInFolder, {"regedit", ""}},
      // Web addresses, searches and the built-in commands are the same as with Enter.
      {"web", LaunchMode::ShowInFolder, {"http://www.example.com", ""}},
      {"web", LaunchMode::RunAsAdministrator, {"http://www.example.com", ""}},
      {"wiki a", LaunchMode::RunAsAdministrator, {"http://w.example/wiki/a", ""}},
      {"g a", LaunchMode::ShowInFolder, {"http://www.google.com/search?q=a&ie=utf-8&oe=utf-8", ""}},
      {"\\c",
       LaunchMode::RunAsAdministrator,
       {"C:\\windows\\system32\\rundll32.exe", "shell32.dll,Control_RunDLL"}},
  };
  fakes::MemoryCommandLookups lookups = LookupsWithArguments();
  for (const ModeCase& c : cases) {
    SCOPED_TRACE("line \"" + c.line + "\", mode " + std::to_string(static_cast<int>(c.mode)));
    const Command got = InterpretCommand(c.line, lookups, SearchHosts{}, c.mode);
    ASSERT_TRUE(got.shell);
    EXPECT_EQ(*got.shell, c.shell);
  }
  EXPECT_EQ(InterpretCommand("\\e", lookups, SearchHosts{}, LaunchMode::ShowInFolder).action,
            CommandAction::OpenEditPage);
}

}  // namespace
}  // namespace vandrel
