#include <gtest/gtest.h>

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
    // Not exact, or not followed by the space: the shell gets the line.
    {"\\k", Shell("\\k")},
    {"\\key", Shell("\\key")},
    {"\\kx", Shell("\\kx")},
    {"\\help ", Shell("\\help ")},
    {" \\help", Shell(" \\help")},
    {"\\logoff 5", Shell("\\logoff 5")},
    {"\\c ", Shell("\\c ")},
    {"\\exit2", Shell("\\exit2")},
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
    {"https://x.example", Shell("https://x.example")},
    {"https://x.example/\"a b\x7f", Shell("https://x.example/%22a%20b%7F")},
    {"c:\\my files\\a \"b\".txt", Shell("c:\\my files\\a \"b\".txt")},  // not an address: as typed
    {"c:\\windows", Opens("c:\\windows", "", PopupPicture::AssociatedIcon, "c:\\windows")},
    {"c:\\x.txt", Opens("c:\\x.txt", "", PopupPicture::AssociatedIcon, "c:\\x.txt")},
    {"c:", Opens("c:", "", PopupPicture::AssociatedIcon, "c:\\")},
    {"d:", Opens("d:", "", PopupPicture::AssociatedIcon, "d:")},
    {"c:\\nothing", Shell("c:\\nothing")},
};

TEST(InterpretCommand, PicksTheFirstRuleThatClaimsTheLine) {
  fakes::MemoryCommandLookups lookups = SampleLookups();
  for (const Case& c : kCases) {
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

}  // namespace
}  // namespace vandrel
