#include "panel/HelpText.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "text/BuiltInCommands.h"

namespace vandrel {

namespace {

using namespace std::string_view_literals;

struct SectionLayout {
  HelpSection section;
  std::string_view heading;
  std::string_view titleIndent;
};

constexpr SectionLayout kSections[] = {
    {HelpSection::SystemCommands, "****SYSTEM COMMANDS****", "  "},
    {HelpSection::WebSearch, "****WEB SEARCH COMMANDS****", "    "},
};

constexpr std::string_view kWordIndent = "      ";

std::string Indented(std::string_view indent, std::string_view text) {
  return std::string(indent).append(text);
}

// The built-in commands' part of the page, their order that of their help places.
void AddCommands(std::vector<std::string>& lines) {
  std::vector<const BuiltInCommand*> listed;
  for (const BuiltInCommand& command : kBuiltInCommands)
    if (command.help.place > 0) listed.push_back(&command);
  std::sort(listed.begin(), listed.end(),
            [](const BuiltInCommand* a, const BuiltInCommand* b) { return a->help.place < b->help.place; });
  for (const SectionLayout& section : kSections) {
    if (!lines.empty()) lines.emplace_back();
    lines.emplace_back(section.heading);
    for (const BuiltInCommand* command : listed) {
      const BuiltInHelp& help = command->help;
      if (help.section != section.section) continue;
      if (help.afterEmptyLine) lines.emplace_back();
      lines.push_back(Indented(section.titleIndent, help.title));
      for (const BuiltInWord& word : command->words) {
        std::string line = Indented(kWordIndent, ListedWord(word.text));
        if (!help.argumentHint.empty()) line.append(" ").append(help.argumentHint);
        lines.push_back(std::move(line));
      }
      if (!help.example.empty()) lines.push_back(Indented(kWordIndent, help.example));
    }
  }
}

// What the page says after the commands.
constexpr std::array kMoreLines = {
    ""sv,
    "****SHORTCUTS THAT TAKE WORDS****"sv,
    ""sv,
    "    Parameters, or a web address, may hold {*} for all typed"sv,
    "    after the word, {1} to {9} for one word each, {clipboard}"sv,
    "    for the clipboard's text, up to 32 KB."sv,
    "      EXAMPLE: path http://wiki.example/{*}, word wiki:"sv,
    "      type wiki red fox"sv,
    ""sv,
    "    Paths and parameters may name variables"sv,
    "    such as %USERPROFILE%."sv,
    ""sv,
    "    Shortcuts in a synced folder:"sv,
    "    the setting VandrelDataFolder"sv,
    ""sv,
    "****KEYS****"sv,
    ""sv,
    "    Enter opens; Esc closes and gives the focus back"sv,
    "    Ctrl+Enter opens the target's folder, the target selected"sv,
    "    Ctrl+Shift+Enter runs the target as administrator"sv,
    ""sv,
    "****WHEN SOMETHING GOES WRONG****"sv,
    ""sv,
    "    What failed, and its codes, is kept in the log:"sv,
    "      %LOCALAPPDATA%\\Vandrel1.0\\Vandrel.log"sv,
    "    It holds nothing you typed or copied: send it"sv,
    "    with your report of the fault."sv,
};

std::vector<std::string> HelpText() {
  std::vector<std::string> lines;
  AddCommands(lines);
  lines.insert(lines.end(), kMoreLines.begin(), kMoreLines.end());
  return lines;
}

}  // namespace

std::span<const std::string_view> HelpTextLines() {
  static const std::vector<std::string> text = HelpText();
  static const std::vector<std::string_view> lines(text.begin(), text.end());
  return lines;
}

}  // namespace vandrel
