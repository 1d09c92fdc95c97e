#pragma once
// The keywords other launchers keep, read as shortcuts to import: Flow Launcher's and Wox's web searches,
// PowerToys Command Palette's bookmarks, Keypirinha's custom commands and Launchy's Runner commands.
// Each entry becomes a word, a target and its parameters, its placeholders written as the bar's; an
// entry that cannot become one is skipped, and why is kept for the box after the import.

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vandrel {

struct LauncherShortcut {
  std::string word;
  std::string path;
  std::string param;
  bool operator==(const LauncherShortcut&) const = default;
};

struct LauncherSkip {
  std::string entry;   // its keyword, or its name when it has none
  std::string reason;  // "it is disabled"
  bool operator==(const LauncherSkip&) const = default;
};

struct LauncherFileContent {
  std::string kind;  // "Flow Launcher's web searches"
  std::vector<LauncherShortcut> shortcuts;
  std::vector<LauncherSkip> skipped;
};

// A file that is none of the formats, or does not read as its format: the box's text (naming what was
// expected, or the line where it fails).
class LauncherFileRefused : public std::exception {
 public:
  explicit LauncherFileRefused(std::string reason) : reason_(std::move(reason)) {}
  const char* what() const noexcept override { return reason_.c_str(); }

 private:
  std::string reason_;
};

// The format is found from the text. Raises LauncherFileRefused.
LauncherFileContent ReadLauncherFile(std::string_view text);

// What the file dialog of the import lists, and what a refused file is told it is not.
inline constexpr std::string_view kLauncherFilesExpected =
    "Flow Launcher's or Wox's web searches (Settings.json), PowerToys Command Palette's bookmarks "
    "(bookmarks.json), Keypirinha's custom commands (an .ini file with [cmd/NAME] sections) or "
    "Launchy's Runner commands (launchy.ini)";

// Collects a format's entries: one whose word or target is missing, or would not survive as a
// shortcut's (a line break anywhere, a comma in the word, which separates words), is skipped.
class LauncherEntries {
 public:
  explicit LauncherEntries(std::string kind) { content_.kind = std::move(kind); }
  void add(std::string_view word, std::string path, std::string param);
  void skip(std::string_view entry, std::string reason);
  LauncherFileContent take() { return std::move(content_); }

 private:
  LauncherFileContent content_;
};

// A command line split into its program (without its quotes) and the rest.
struct ProgramAndArguments {
  std::string program;
  std::string arguments;
};
ProgramAndArguments SplitProgram(std::string_view commandLine);

}  // namespace vandrel
