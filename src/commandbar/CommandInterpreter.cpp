#include "commandbar/CommandInterpreter.h"

#include <algorithm>
#include <string_view>

#include "commandbar/AddressEncoding.h"
#include "commandbar/Placeholders.h"
#include "text/AsciiCase.h"
#include "text/Utf8Text.h"

namespace vandrel {
namespace {

// The rules that open a target of their own.
constexpr int kControlPanelRule = 9;
constexpr int kGoogleSearchRule = 17;
constexpr int kYahooSearchRule = 18;
constexpr int kWebAddressRule = 19;

// What "{clipboard}" takes at most: 32 KB of the clipboard's own UTF-16 text.
constexpr std::size_t kClipboardUnits = 16 * 1024;
// The longest command line a program is started with, in UTF-16 code units, its ending zero included.
constexpr std::size_t kCommandLineUnits = 32767;

std::string ArgumentOf(const BuiltInClaim& claim, std::string_view line) {
  switch (claim.command->argument) {
    case CommandArgument::None:
      break;
    case CommandArgument::AfterWord:
      line.remove_prefix(claim.word.size());
      if (claim.command->match == WordMatch::Alone && !line.empty()) line.remove_prefix(1);
      return std::string(line);
    case CommandArgument::AfterFirstSpace:
      if (const std::size_t space = line.find(' '); space != std::string_view::npos)
        return std::string(line.substr(space + 1));
      break;
  }
  return {};
}

bool isAddress(std::string_view text) {
  return text.starts_with("http://") || text.starts_with("https://") || text.starts_with("ftp://");
}

bool isWebAddress(std::string_view path) {
  return HasAddressScheme(path) || startsWithIgnoreAsciiCase(path, "www.");
}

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

std::string SearchTerms(std::string typed) {
  std::replace(typed.begin(), typed.end(), ' ', '+');
  return typed;
}

// By its full path, so that no rundll32.exe in the current folder or on the search path runs instead.
std::string ControlPanelProgram(CommandLookups& lookups) {
  const std::string folder = lookups.systemFolder();
  return folder.empty() ? "rundll32.exe" : folder + "\\rundll32.exe";
}

// Explorer lives in the Windows folder, above the system folder.
std::string ExplorerProgram(CommandLookups& lookups) {
  const std::string system = lookups.systemFolder();
  const std::size_t parentEnd = system.rfind('\\');
  return parentEnd == std::string::npos ? "explorer.exe" : system.substr(0, parentEnd) + "\\explorer.exe";
}

// A target that is no web address: a file, a folder or a program, shown with its icon.
Command LaunchTarget(std::string file, std::string parameters, std::string iconPath, LaunchMode mode,
                     CommandLookups& lookups) {
  if (mode == LaunchMode::ShowInFolder)
    return Launch(ExplorerProgram(lookups), "/select,\"" + file + "\"", PopupPicture::AssociatedIcon,
                  std::move(iconPath));
  Command command =
      Launch(std::move(file), std::move(parameters), PopupPicture::AssociatedIcon, std::move(iconPath));
  command.shell->runAsAdministrator = mode == LaunchMode::RunAsAdministrator;
  return command;
}

// A shortcut's target, its path checked and its parameters filled.
Command LaunchShortcut(const std::string& path, std::string parameters, const TypedArguments& arguments,
                       LaunchMode mode, CommandLookups& lookups) {
  if (!isWebAddress(path)) return LaunchTarget(path, std::move(parameters), path, mode, lookups);
  // A "www." path opens as the web site, as a typed "www." line does, so that a file of that name in the
  // current folder cannot stand in for it. The picture test is case-sensitive, unlike PathValid.
  const std::string address = startsWithIgnoreAsciiCase(path, "www.") ? "http://" + path : path;
  std::string file = ShellSafeAddress(FillAddressPlaceholders(address, arguments));
  if (path.starts_with("www.") || isAddress(path))
    return Launch(std::move(file), std::move(parameters), PopupPicture::Html);
  return Launch(std::move(file), std::move(parameters), PopupPicture::AssociatedIcon, path);
}

// Whether a shortcut (its path with its variables expanded) takes what is typed after its word.
bool TakesArguments(const store::ShortcutTarget& target, std::string_view path) {
  return HoldsPlaceholder(target.param) || (isWebAddress(path) && HoldsPlaceholder(path));
}

Command Refusal(std::string message) {
  Command refusal;
  refusal.action = CommandAction::RefusePath;
  refusal.message = std::move(message);
  return refusal;
}

std::size_t Utf16Length(std::string_view utf8) {
  std::u16string units;
  AppendUtf16(units, utf8);
  return units.size();
}

// The shell starts the file as "<file>" <parameters>; a longer line than the system takes fails silently.
bool FitsTheCommandLine(const ShellRequest& request) {
  return Utf16Length(request.file) + Utf16Length(request.parameters) + 4 <= kCommandLineUnits;
}

// Rules 1 and 20a: the shortcut's variables expanded, then its placeholders filled with `typed`.
Command OpenShortcut(const store::ShortcutTarget& target, std::string_view typed, LaunchMode mode,
                     CommandLookups& lookups) {
  const std::string path = lookups.expandEnvironment(target.path);
  if (!lookups.pathValid(path)) return Refusal("Path don't exists or drive empty.");
  const std::string parameters = lookups.expandEnvironment(target.param);
  TypedArguments arguments = ArgumentsFromText(typed);
  const bool webAddress = isWebAddress(path);
  // Read only when asked for: the clipboard may hold what the user would not send anywhere.
  if (HoldsClipboardPlaceholder(parameters) || (webAddress && HoldsClipboardPlaceholder(path))) {
    ClipboardText copied = lookups.clipboardText(kClipboardUnits);
    if (copied.kind == ClipboardText::Kind::TooLarge)
      return Refusal("Not run: the clipboard holds more than 32 KB of text.");
    arguments.clipboard = std::move(copied.text);
  }
  FilledParameters filled = FillParameterPlaceholders(
      parameters, arguments, webAddress ? ParameterReader::Program : ParameterReaderOf(path));
  if (!filled.refusal.empty()) return Refusal(std::move(filled.refusal));
  Command command = LaunchShortcut(path, std::move(filled.text), arguments, mode, lookups);
  if (!FitsTheCommandLine(*command.shell))
    return Refusal(
        "Not run: the command line would be longer than the 32,767 characters that Windows takes.");
  return command;
}

// Rule 20a: a line that no earlier rule claims, whose first word is the command word of a shortcut that
// takes arguments; nothing for any other line.
std::optional<Command> OpenShortcutWithArguments(const std::string& line, LaunchMode mode,
                                                 CommandLookups& lookups) {
  const std::size_t blank = line.find(' ');
  if (blank == 0 || blank == std::string::npos) return std::nullopt;
  const store::ShortcutTarget target = lookups.findPathByCommand(line.substr(0, blank));
  if (target.path.empty() || !TakesArguments(target, lookups.expandEnvironment(target.path)))
    return std::nullopt;
  return OpenShortcut(target, std::string_view(line).substr(blank + 1), mode, lookups);
}

// Rule 20.
Command OpenWithShell(const std::string& line, LaunchMode mode, CommandLookups& lookups) {
  if (isAddress(line)) return LaunchAddress(line, "", PopupPicture::Html);
  if (HasAddressScheme(line)) return LaunchAddress(line, "", PopupPicture::None);
  const std::string path = lookups.expandEnvironment(line);
  if (!lookups.fileOrFolderExists(path)) {
    // Nothing there to show in a folder; a program on the search path can still run as administrator.
    Command command = Launch(path, "", PopupPicture::None);
    command.shell->runAsAdministrator = mode == LaunchMode::RunAsAdministrator;
    return command;
  }
  std::string iconPath = path;
  // A bare drive ("c:") shows the icon of its root folder.
  if (path.size() == 2 && path[1] == ':' && lookups.diskInDrive(path[0])) iconPath += '\\';
  return LaunchTarget(path, "", std::move(iconPath), mode, lookups);
}

// Rules 2 to 19.
Command BuiltInCommandFor(const BuiltInClaim& claim, const std::string& line, CommandLookups& lookups,
                          const SearchHosts& hosts) {
  switch (claim.command->rule) {
    case kControlPanelRule:
      return Launch(ControlPanelProgram(lookups), "shell32.dll,Control_RunDLL", PopupPicture::None);
    case kGoogleSearchRule:
      return LaunchAddress("http://" + hosts.google + "/search?q=" + SearchTerms(ArgumentOf(claim, line)) +
                               "&ie=utf-8&oe=utf-8",
                           "", PopupPicture::Google);
    case kYahooSearchRule:
      return LaunchAddress(
          "http://" + hosts.yahoo + "/search?p=" + SearchTerms(ArgumentOf(claim, line)) + "&ei=UTF-8", "",
          PopupPicture::Yahoo);
    case kWebAddressRule:
      return LaunchAddress("http://" + line, "", PopupPicture::Html);
    default:
      break;
  }
  Command command;
  command.action = claim.command->action;
  command.argument = ArgumentOf(claim, line);
  return command;
}

}  // namespace

bool IsBackslashCommandWord(std::string_view word) {
  if (!word.starts_with(kBuiltInCommandMark)) return false;
  for (const BuiltInCommand& command : kBuiltInCommands)
    for (const BuiltInWord& commandWord : command.words)
      if (word == ListedWord(commandWord.text)) return true;
  return false;
}

Command InterpretCommand(const std::string& line, CommandLookups& lookups, const SearchHosts& hosts,
                         LaunchMode mode) {
  // Rule 1; a shortcut with an empty path is as good as none.
  if (const store::ShortcutTarget shortcut = lookups.findPathByCommand(line); !shortcut.path.empty())
    return OpenShortcut(shortcut, "", mode, lookups);

  if (const std::optional<BuiltInClaim> claim = BuiltInCommandClaiming(line))
    return BuiltInCommandFor(*claim, line, lookups, hosts);
  if (std::optional<Command> shortcut = OpenShortcutWithArguments(line, mode, lookups)) return *shortcut;
  return OpenWithShell(line, mode, lookups);
}

}  // namespace vandrel
