#include "commandbar/CommandInterpreter.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "commandbar/AddressEncoding.h"
#include "text/AsciiCase.h"

namespace vandrel {
namespace {

enum class Match { Exact, BeginsWith };

// What a rule's action takes from the line.
enum class Argument {
  None,
  AfterWord,        // everything after the word that matched
  AfterFirstSpace,  // everything after the line's first space
};

struct BuiltInRule {
  int rule;
  CommandAction action;
  Match match;
  std::initializer_list<std::string_view> words;
  Argument argument = Argument::None;
};

// Rules 2 to 16. Rule 9 opens the control panel through the shell; the others name the bar's action.
const BuiltInRule kBuiltInRules[] = {
    {2, CommandAction::OpenEditPage, Match::Exact, {"\\edit", "\\e"}},
    {3, CommandAction::OpenAddPage, Match::Exact, {"\\add", "\\a"}},
    {4, CommandAction::OpenNotesPage, Match::Exact, {"\\notes", "\\n"}},
    {5, CommandAction::OpenHelpPage, Match::Exact, {"\\help", "\\?", "\\h", "\\hlp"}},
    {6, CommandAction::UpdateCheck, Match::Exact, {"\\update", "\\u"}},
    {7, CommandAction::ShowAboutBox, Match::Exact, {"\\about", "\\"}},
    {8, CommandAction::CloseBar, Match::Exact, {"\\exit", "\\x"}},
    {9, CommandAction::Launch, Match::Exact, {"\\control panel", "\\c"}},
    {10, CommandAction::RunAtLogon, Match::Exact, {"\\+"}},
    {11, CommandAction::StopRunAtLogon, Match::Exact, {"\\-"}},
    {12, CommandAction::SetHotKey, Match::BeginsWith, {"\\k ", "\\key "}, Argument::AfterWord},
    {13, CommandAction::OpenInfoPage, Match::Exact, {"\\i", "\\info"}},
    {14,
     CommandAction::TurnOff,
     Match::BeginsWith,
     {"\\turnoff", "\\shutdown", "\\t", "\\s"},
     Argument::AfterFirstSpace},
    {15,
     CommandAction::Restart,
     Match::BeginsWith,
     {"\\restart", "\\reboot", "\\r"},
     Argument::AfterFirstSpace},
    {16, CommandAction::LogOff, Match::Exact, {"\\log off", "\\logoff", "\\log out", "\\logout", "\\l"}},
};

constexpr int kControlPanelRule = 9;

// The rule's word that claims the line; nothing when none does.
std::optional<std::string_view> ClaimingWord(const BuiltInRule& rule, std::string_view line) {
  const auto word = std::find_if(rule.words.begin(), rule.words.end(), [&](std::string_view word) {
    return rule.match == Match::Exact ? line == word : line.starts_with(word);
  });
  if (word == rule.words.end()) return std::nullopt;
  return *word;
}

std::string ArgumentOf(const BuiltInRule& rule, std::string_view word, std::string_view line) {
  switch (rule.argument) {
    case Argument::None:
      break;
    case Argument::AfterWord:
      return std::string(line.substr(word.size()));
    case Argument::AfterFirstSpace:
      if (const std::size_t space = line.find(' '); space != std::string_view::npos)
        return std::string(line.substr(space + 1));
      break;
  }
  return {};
}

bool isAddress(std::string_view text) { return text.starts_with("http://") || text.starts_with("ftp://"); }

Command Launch(std::string file, std::string parameters, PopupPicture popup, std::string iconPath = {}) {
  Command command;
  command.shell = ShellRequest{std::move(file), std::move(parameters)};
  command.popup = popup;
  command.iconPath = std::move(iconPath);
  return command;
}

// An address goes to the shell percent-encoded, so that it stays one argument of its handler.
Command LaunchAddress(std::string_view address, std::string parameters, PopupPicture popup) {
  return Launch(ShellSafeAddress(address), std::move(parameters), popup);
}

std::string SearchTerms(const std::string& line) {
  std::string terms = line.substr(2);
  std::replace(terms.begin(), terms.end(), ' ', '+');
  return terms;
}

// By its full path, so that no rundll32.exe in the current folder or on the search path runs instead.
std::string ControlPanelProgram(CommandLookups& lookups) {
  const std::string folder = lookups.systemFolder();
  return folder.empty() ? "rundll32.exe" : folder + "\\rundll32.exe";
}

// Rule 1; nothing when no shortcut with a path has the line as a command word.
std::optional<Command> OpenShortcut(const std::string& line, CommandLookups& lookups) {
  store::ShortcutTarget target = lookups.findPathByCommand(line);
  if (target.path.empty()) return std::nullopt;
  if (!lookups.pathValid(target.path)) {
    Command refusal;
    refusal.action = CommandAction::RefusePath;
    refusal.message = "Path don't exists or drive empty.";
    return refusal;
  }
  // A "www." path opens as the web site, as a typed "www." line does, so that a file of that name in the
  // current folder cannot stand in for it. The picture test is case-sensitive, unlike PathValid.
  std::string file = startsWithIgnoreAsciiCase(target.path, "www.") ? "http://" + target.path : target.path;
  if (HasAddressScheme(file)) file = ShellSafeAddress(file);
  if (target.path.starts_with("www.") || isAddress(target.path))
    return Launch(std::move(file), std::move(target.param), PopupPicture::Html);
  return Launch(std::move(file), std::move(target.param), PopupPicture::AssociatedIcon,
                std::move(target.path));
}

// Rule 20.
Command OpenWithShell(const std::string& line, CommandLookups& lookups) {
  if (isAddress(line)) return LaunchAddress(line, "", PopupPicture::Html);
  if (HasAddressScheme(line)) return LaunchAddress(line, "", PopupPicture::None);
  if (!lookups.fileOrFolderExists(line)) return Launch(line, "", PopupPicture::None);
  std::string iconPath = line;
  // A bare drive ("c:") shows the icon of its root folder.
  if (line.size() == 2 && line[1] == ':' && lookups.diskInDrive(line[0])) iconPath += '\\';
  return Launch(line, "", PopupPicture::AssociatedIcon, std::move(iconPath));
}

}  // namespace

Command InterpretCommand(const std::string& line, CommandLookups& lookups, const SearchHosts& hosts) {
  if (std::optional<Command> shortcut = OpenShortcut(line, lookups)) return *shortcut;

  for (const BuiltInRule& rule : kBuiltInRules) {
    const std::optional<std::string_view> word = ClaimingWord(rule, line);
    if (!word) continue;
    if (rule.rule == kControlPanelRule)
      return Launch(ControlPanelProgram(lookups), "shell32.dll,Control_RunDLL", PopupPicture::None);
    Command command;
    command.action = rule.action;
    command.argument = ArgumentOf(rule, *word, line);
    return command;
  }

  if (line.starts_with("g "))
    return LaunchAddress("http://" + hosts.google + "/search?q=" + SearchTerms(line) + "&ie=utf-8&oe=utf-8",
                         "", PopupPicture::Google);
  if (line.starts_with("y "))
    return LaunchAddress("http://" + hosts.yahoo + "/search?p=" + SearchTerms(line) + "&ei=UTF-8", "",
                         PopupPicture::Yahoo);
  if (line.starts_with("www.")) return LaunchAddress("http://" + line, "", PopupPicture::Html);
  return OpenWithShell(line, lookups);
}

}  // namespace vandrel
