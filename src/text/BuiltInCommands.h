#pragma once
// The bar's own commands, each named once: the rule it is, what it does, the words that select it and how
// they are matched, where each word stands in the completion list and what the help page says of it. The
// interpreter, the completion list, the help page and the checks on shortcut and command-file words all
// read this table, so that no command is known to one of them and missing from another.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace vandrel {

// What the bar does with a line: the kind of the interpreter's Command (CommandInterpreter.h).
enum class CommandAction {
  Launch,          // the Command's shell request and popup (rules 1, 9, 17 to 20)
  RefusePath,      // rule 1: `message` in a plain message box, nothing opened: a path that fails the check,
                   // or typed or copied text that cannot be passed on
  OpenEditPage,    // 2
  OpenAddPage,     // 3
  OpenNotesPage,   // 4
  OpenHelpPage,    // 5
  UpdateCheck,     // 6
  ShowAboutBox,    // 7, without waiting
  CloseBar,        // 8: the main window closes, the program ends
  RunAtLogon,      // 10: RunAtLogon (SettingsCommands.h)
  StopRunAtLogon,  // 11: StopRunAtLogon
  SetHotKey,       // 12: SetHotKeyFromText with `argument`
  OpenInfoPage,    // 13
  TurnOff,         // 14: TurnOffRestart, kind shutdown, with `argument`
  Restart,         // 15: TurnOffRestart, kind restart, with `argument`
  LogOff,          // 16: log off after confirmation
  ImportLauncherFile,  // another launcher's file: `argument` names it, or the file dialog asks for one
  ClearHistory,        // the lines Up and Down bring back are forgotten
};

enum class WordMatch {
  Exact,       // the whole line is the word
  BeginsWith,  // the line starts with the word; anything, or nothing, may follow
  Alone,       // the whole line is the word, or the word, a blank and anything
};

// What the command takes from the line.
enum class CommandArgument {
  None,
  AfterWord,        // everything after the word that matched, and after its blank when it stands Alone
  AfterFirstSpace,  // everything after the line's first space
};

struct BuiltInWord {
  // As the line holds it; a word whose argument follows a blank ends with that blank ("\\k ").
  std::string_view text = {};
  // Its place among the built-in words the completion list begins with, from 1; 0: never proposed.
  int completionPlace = 0;
};

// A command's words, held in the table itself so that the table is a constant.
class BuiltInWords {
 public:
  static constexpr std::size_t kMost = 5;
  constexpr BuiltInWords(std::initializer_list<BuiltInWord> words) {
    if (words.size() > kMost) throw "more words than a command holds";
    for (const BuiltInWord& word : words) words_[count_++] = word;
  }
  constexpr const BuiltInWord* begin() const { return words_.data(); }
  constexpr const BuiltInWord* end() const { return words_.data() + count_; }

 private:
  std::array<BuiltInWord, kMost> words_{};
  std::size_t count_ = 0;
};

enum class HelpSection { SystemCommands, WebSearch };

struct BuiltInHelp {
  // The command's place on the help page, from 1; 0: not listed.
  int place = 0;
  HelpSection section = HelpSection::SystemCommands;
  std::string_view title = {};
  std::string_view argumentHint = {};  // shown after each word
  std::string_view example = {};       // a line under the words, or nothing
  bool afterEmptyLine = true;          // false: the title follows the command above it directly
};

struct BuiltInCommand {
  int rule = 0;
  CommandAction action = CommandAction::Launch;
  WordMatch match = WordMatch::Exact;
  // Tried in this order, the first that matches selecting the command; listed in it on the help page.
  BuiltInWords words;
  CommandArgument argument = CommandArgument::None;
  BuiltInHelp help = {};
};

// Rules 2 to 19 and 21 in the order they are tried; the shortcuts of rule 1 come before them, the shell
// after. Rules 9 and 17 to 19 open their own targets through the shell; the others name the bar's action.
inline constexpr BuiltInCommand kBuiltInCommands[] = {
    {.rule = 2,
     .action = CommandAction::OpenEditPage,
     .words = {{"\\edit", 9}, {"\\e", 10}},
     .help = {.place = 4, .title = "Edit commands"}},
    {.rule = 3,
     .action = CommandAction::OpenAddPage,
     .words = {{"\\add", 11}, {"\\a", 12}},
     .help = {.place = 3, .title = "Add commands"}},
    {.rule = 4,
     .action = CommandAction::OpenNotesPage,
     .words = {{"\\notes", 33}, {"\\n", 34}},
     .help = {.place = 5, .title = "Notes"}},
    {.rule = 5,
     .action = CommandAction::OpenHelpPage,
     .words = {{"\\help", 1}, {"\\hlp", 2}, {"\\h", 3}, {"\\?", 4}},
     .help = {.place = 1, .title = "Help (this page)"}},
    {.rule = 6,
     .action = CommandAction::UpdateCheck,
     .words = {{"\\update", 5}, {"\\u", 6}},
     .help = {.place = 2, .title = "Check for updates"}},
    // The backslash alone is where every completion starts, so the list has no entry for it.
    {.rule = 7,
     .action = CommandAction::ShowAboutBox,
     .words = {{"\\about", 35}, {"\\"}},
     .help = {.place = 14, .title = "About Vandel", .afterEmptyLine = false}},
    {.rule = 8,
     .action = CommandAction::CloseBar,
     .words = {{"\\exit", 13}, {"\\x", 14}},
     .help = {.place = 15, .title = "Exit application"}},
    {.rule = 9,
     .action = CommandAction::Launch,
     .words = {{"\\control panel", 15}, {"\\c", 16}},
     .help = {.place = 7, .title = "Windows Control Panel"}},
    {.rule = 10,
     .action = CommandAction::RunAtLogon,
     .words = {{"\\+", 17}},
     .help = {.place = 8, .title = "Run on startup (default)"}},
    {.rule = 11,
     .action = CommandAction::StopRunAtLogon,
     .words = {{"\\-", 18}},
     .help = {.place = 9, .title = "Don't run on startup"}},
    {.rule = 12,
     .action = CommandAction::SetHotKey,
     .match = WordMatch::BeginsWith,
     .words = {{"\\k ", 20}, {"\\key ", 19}},
     .argument = CommandArgument::AfterWord,
     .help = {.place = 10,
              .title = "Set HotKey",
              .argumentHint = "[ctrl, alt, shift, key]",
              .example = "EXAMPLE: To register new HotKey type \\k ctrl+alt+r"}},
    {.rule = 13,
     .action = CommandAction::OpenInfoPage,
     .words = {{"\\info", 7}, {"\\i", 8}},
     .help = {.place = 6, .title = "Computer Info"}},
    // Any line beginning with "\t" or "\s" shuts down; the longer words never decide on their own.
    {.rule = 14,
     .action = CommandAction::TurnOff,
     .match = WordMatch::BeginsWith,
     .words = {{"\\turnoff", 21}, {"\\shutdown", 22}, {"\\t", 23}, {"\\s", 24}},
     .argument = CommandArgument::AfterFirstSpace,
     .help = {.place = 11,
              .title = "System shutdown",
              .argumentHint = "optional[time(sec)]",
              .example = "EXAMPLE: To shutdown after 2min type \\s 120"}},
    {.rule = 15,
     .action = CommandAction::Restart,
     .match = WordMatch::BeginsWith,
     .words = {{"\\restart", 25}, {"\\reboot", 26}, {"\\r", 27}},
     .argument = CommandArgument::AfterFirstSpace,
     .help = {.place = 12, .title = "System restart", .argumentHint = "optional[time(sec)]"}},
    {.rule = 16,
     .action = CommandAction::LogOff,
     .words = {{"\\log off", 28}, {"\\logoff", 29}, {"\\log out", 30}, {"\\logout", 31}, {"\\l", 32}},
     .help = {.place = 13, .title = "Log Off"}},
    {.rule = 17,
     .match = WordMatch::BeginsWith,
     .words = {{"g "}},
     .argument = CommandArgument::AfterWord,
     .help = {.place = 16,
              .section = HelpSection::WebSearch,
              .title = "For Google web search in default Web Browser type:",
              .argumentHint = "yourkeyword"}},
    {.rule = 18,
     .match = WordMatch::BeginsWith,
     .words = {{"y "}},
     .argument = CommandArgument::AfterWord,
     .help = {.place = 17,
              .section = HelpSection::WebSearch,
              .title = "For Yahoo web search in default Web Browser type:",
              .argumentHint = "yourkeyword"}},
    {.rule = 19, .match = WordMatch::BeginsWith, .words = {{"www."}}},
    // Numbered after the twenty the bar began with; tried, as they are, before the shell's rule 20.
    {.rule = 21,
     .action = CommandAction::ImportLauncherFile,
     .match = WordMatch::Alone,
     .words = {{"\\import", 36}},
     .argument = CommandArgument::AfterWord,
     .help = {.place = 18,
              .title = "Import another launcher's keywords",
              .argumentHint = "optional[file]",
              .example = "EXAMPLE: \\import %APPDATA%\\Launchy\\launchy.ini"}},
    {.rule = 22,
     .action = CommandAction::ClearHistory,
     .words = {{"\\history clear", 37}},
     .help = {.place = 19,
              .title = "Up and Down: the lines entered before; to forget them:",
              .example = "EXAMPLE: Up, then Enter, runs the last line again"}},
};

// Every word of rules 2 to 16 begins with it, and no shortcut word may: a shortcut is looked up first, so
// one bound to such a word would take the line over from the command.
inline constexpr char kBuiltInCommandMark = '\\';

// What follows the scheme of an address, which the shell opens as one (rule 20).
inline constexpr std::string_view kAddressSchemeEnd = "://";

// The word as the help page and the completion list show it: without the blank before its argument.
constexpr std::string_view ListedWord(std::string_view text) {
  return text.ends_with(' ') ? text.substr(0, text.size() - 1) : text;
}

struct BuiltInClaim {
  const BuiltInCommand* command;
  std::string_view word;  // the word that matched
};

// The first command, in the order of the rules, whose word claims `line`, and that word; nothing when
// none does. `line` is compared exactly, as the input line gives it (lower case, untrimmed).
std::optional<BuiltInClaim> BuiltInCommandClaiming(std::string_view line);

}  // namespace vandrel
