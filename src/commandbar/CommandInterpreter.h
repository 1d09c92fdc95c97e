#pragma once
// The decision of ExecuteCommand: which of the twenty rules claims a typed line (rules 2 to 19 as
// BuiltInCommands.h gives them), and what the command bar then does. The bar performs the result: first the
// shell request, then the popup, or the named action.

#include <optional>
#include <string>
#include <string_view>

#include "commandbar/LaunchMode.h"
#include "platform/ports/Clipboard.h"
#include "settings/SearchHosts.h"
#include "store/ShortcutStore.h"
#include "text/BuiltInCommands.h"

namespace vandrel {

// What the interpreter asks of the shortcut store and the path checks (StoreCommandLookups.h gives the
// program's own).
class CommandLookups {
 public:
  virtual ~CommandLookups() = default;
  // The first shortcut having `word` as a command word (case ignored); both texts empty when none.
  virtual store::ShortcutTarget findPathByCommand(const std::string& word) = 0;
  virtual bool pathValid(const std::string& path) = 0;
  virtual bool diskInDrive(char driveLetter) = 0;
  virtual bool fileOrFolderExists(const std::string& path) = 0;
  // The system folder (where rundll32.exe lives), without a trailing backslash; empty when unknown.
  virtual std::string systemFolder() = 0;
  // `text` with its "%NAME%" environment variables expanded (EnvironmentExpansion.h).
  virtual std::string expandEnvironment(const std::string& text) = 0;
  // Asked only for a shortcut that holds "{clipboard}" (Clipboard.h).
  virtual ClipboardText clipboardText(std::size_t maxUnits) = 0;
};

enum class PopupPicture { None, Html, Google, Yahoo, AssociatedIcon };

struct ShellRequest {
  std::string file;
  std::string parameters;
  bool runAsAdministrator = false;  // the "runas" verb; a refusal is told in a plain box
  bool operator==(const ShellRequest&) const = default;
};

struct Command {
  CommandAction action = CommandAction::Launch;
  std::optional<ShellRequest> shell;        // for Launch: Zel_ShellExecute(file, parameters)
  PopupPicture popup = PopupPicture::None;  // for Launch: shown in mode 0 after the shell request
  std::string iconPath;                     // for PopupPicture::AssociatedIcon
  std::string message;                      // for RefusePath
  // For SetHotKey: the hot-key text after "\k " or "\key ", as typed. For TurnOff and Restart: the delay
  // text after the line's first space, empty when it has none.
  std::string argument;
};

// Whether `word` is, exactly, one of the words of the built-in backslash commands ("\x", "\exit",
// "\help", "\k", ...).
bool IsBackslashCommandWord(std::string_view word);

// `line` is the input line's text as typed (lower case, untrimmed, not empty).
Command InterpretCommand(const std::string& line, CommandLookups& lookups, const SearchHosts& hosts,
                         LaunchMode mode = LaunchMode::Open);

}  // namespace vandrel
