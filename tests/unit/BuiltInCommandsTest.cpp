// The built-in commands as the interpreter runs them, held against the completion list, the help page,
// the claims on command-file words and the store's check on shortcut words: each command the bar runs is
// proposed, listed and kept from shortcuts, and nothing else is proposed or listed. What the bar runs is
// found by asking the interpreter; the command table only adds words to ask it about.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "StoreRig.h"
#include "commandbar/BuiltInClaims.h"
#include "commandbar/CommandInterpreter.h"
#include "fakes/MemoryCommandLookups.h"
#include "panel/HelpText.h"
#include "store/CompletionWords.h"
#include "text/BuiltInCommands.h"

namespace vandrel {
namespace {

// What the interpreter does with a line when no shortcut is bound and nothing is on disk.
struct Meaning {
  CommandAction action;
  PopupPicture popup;
  bool operator==(const Meaning&) const = default;
};

// Nothing when the shell gets the line as typed, as it gets any line the bar has no rule for.
std::optional<Meaning> MeaningOf(const std::string& line) {
  static fakes::MemoryCommandLookups lookups;
  const Command command = InterpretCommand(line, lookups, SearchHosts{});
  if (command.action == CommandAction::Launch && command.shell && command.shell->file == line &&
      command.popup == PopupPicture::None)
    return std::nullopt;
  return Meaning{command.action, command.popup};
}

// A command whose word takes an argument runs only with the blank after it ("\k ").
std::optional<Meaning> MeaningOfWord(const std::string& word) {
  if (std::optional<Meaning> meaning = MeaningOf(word)) return meaning;
  return MeaningOf(word + " ");
}

// Whether a shorter line runs the same command and claims every line it begins, as "\t" claims "\turnoff"
// and "\tools": `line` is then no command of its own.
bool TakenByShorterLine(const std::string& line, const Meaning& meaning) {
  for (std::size_t length = 1; length < line.size(); ++length) {
    const std::string shorter = line.substr(0, length);
    if (MeaningOf(shorter) == meaning && MeaningOf(shorter + "\x01") == meaning) return true;
  }
  return false;
}

std::string WithoutTrailingBlank(std::string line) {
  if (line.ends_with(' ')) line.pop_back();
  return line;
}

// The commands the help page names in its lines "      \word" and "      \word hint", the hint being
// "[...]" or "optional[...]".
std::set<std::string> HelpCommands() {
  std::set<std::string> words;
  for (std::string_view line : HelpTextLines()) {
    if (!line.starts_with("      \\")) continue;
    std::string word(line.substr(6));
    if (const std::size_t hint = word.find('['); hint != std::string::npos)
      word.resize(word.rfind(' ', hint));
    words.insert(word);
  }
  return words;
}

// The lines of the help page's web searches, as the user is told to type them.
std::vector<std::string> HelpSearchLines() {
  std::vector<std::string> lines;
  bool inSection = false;
  for (std::string_view line : HelpTextLines()) {
    if (line.starts_with("****")) inSection = line == "****WEB SEARCH COMMANDS****";
    if (inSection && line.starts_with("      ")) lines.emplace_back(line.substr(6));
  }
  return lines;
}

std::set<std::string> CompletedWords() { return {store::kBuiltInWords.begin(), store::kBuiltInWords.end()}; }

// Every line of a backslash and up to three characters of those a typed line holds (the input line is
// in lower case), and every backslash word the readers and the table name, with and without a blank
// after it.
std::set<std::string> BackslashCandidates() {
  std::string alphabet;
  for (char c = ' '; c <= '~'; ++c)
    if (c < 'A' || c > 'Z') alphabet += c;
  std::set<std::string> lines = {"\\"};
  std::vector<std::string> shorter = {"\\"};
  for (int length = 1; length <= 3; ++length) {
    std::vector<std::string> longer;
    for (const std::string& line : shorter)
      for (char c : alphabet) longer.push_back(line + c);
    lines.insert(longer.begin(), longer.end());
    shorter = std::move(longer);
  }
  std::set<std::string> named = HelpCommands();
  named.merge(CompletedWords());
  for (const BuiltInCommand& command : kBuiltInCommands)
    for (const BuiltInWord& word : command.words) named.emplace(word.text);
  for (const std::string& word : named) {
    if (!word.starts_with('\\')) continue;
    lines.insert(word);
    lines.insert(WithoutTrailingBlank(word));
    lines.insert(word + " ");
  }
  return lines;
}

TEST(BuiltInCommands, EachBackslashCommandTheBarRunsIsProposedListedAndKeptFromShortcuts) {
  const std::set<std::string> help = HelpCommands();
  const std::set<std::string> completed = CompletedWords();
  store::testing::StoreRig rig;
  int commands = 0;
  for (const std::string& line : BackslashCandidates()) {
    const std::optional<Meaning> meaning = MeaningOf(line);
    if (!meaning) continue;
    SCOPED_TRACE("\"" + line + "\"");
    EXPECT_TRUE(ClaimedByBuiltInRule(line)) << "a command file could bind it";
    EXPECT_FALSE(rig.store.CommandValid(line)) << "a shortcut could take it over";
    if (TakenByShorterLine(line, *meaning)) continue;
    ++commands;
    const std::string word = WithoutTrailingBlank(line);
    EXPECT_TRUE(help.contains(word)) << "missing from the help page";
    // The backslash alone is where completion starts: it has nothing to complete.
    if (word != "\\") EXPECT_TRUE(completed.contains(word)) << "missing from the completion list";
  }
  // Rule 14's and 15's longer words are taken by "\t", "\s" and "\r"; "\import" runs alone and with
  // a blank after it.
  EXPECT_EQ(commands, 35);
}

TEST(BuiltInCommands, EachWordTheHelpPageAndTheCompletionListNameIsACommandTheBarRuns) {
  std::set<std::string> named = HelpCommands();
  named.merge(CompletedWords());
  for (const std::string& word : named) {
    const std::optional<Meaning> meaning = MeaningOfWord(word);
    EXPECT_TRUE(meaning && meaning->action != CommandAction::RefusePath) << word << " runs nothing";
  }
  const std::vector<std::string> searches = HelpSearchLines();
  EXPECT_EQ(searches.size(), 2u);
  for (const std::string& line : searches) {
    const std::optional<Meaning> meaning = MeaningOf(line);
    EXPECT_TRUE(meaning && (meaning->popup == PopupPicture::Google || meaning->popup == PopupPicture::Yahoo))
        << line << " is no search";
  }
}

// Lines other than backslash commands: every line of up to five characters of those that make the
// searches, web addresses and schemes, followed by words with a blank, which an address keeps as "%20".
TEST(BuiltInCommands, OtherLinesAreClaimedExactlyWhenARuleOfTheBarTakesThem) {
  const std::string alphabet = " ./:agtwy";
  std::vector<std::string> prefixes = {""};
  for (std::size_t at = 0; at < prefixes.size(); ++at)
    if (prefixes[at].size() < 5)
      for (char c : alphabet) prefixes.push_back(prefixes[at] + c);
  int taken = 0;
  for (const std::string& prefix : prefixes) {
    const std::string line = prefix + "x y";
    const bool ruled = MeaningOf(line).has_value();
    taken += ruled;
    // A word holding "://" anywhere is claimed, address or not.
    if (line.find("://") != std::string::npos)
      EXPECT_TRUE(!ruled || ClaimedByBuiltInRule(line)) << line;
    else
      EXPECT_EQ(ClaimedByBuiltInRule(line), ruled) << line;
  }
  EXPECT_GT(taken, 0);
}

}  // namespace
}  // namespace vandrel
