#include "commandbar/CommandProcessor.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "text/AsciiCase.h"

namespace vandrel {
namespace {

// The name that the system runs `path` by: without its drive, folders and stream, and without the
// trailing dots and blanks that the system drops from a name.
std::string_view RunName(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':' && isAsciiLetter(path[0])) path.remove_prefix(2);
  if (const std::size_t folderEnd = path.find_last_of("\\/"); folderEnd != std::string_view::npos)
    path.remove_prefix(folderEnd + 1);
  path = path.substr(0, path.find(':'));
  while (!path.empty() && (path.back() == '.' || path.back() == ' ')) path.remove_suffix(1);
  return path;
}

bool endsWithIgnoreAsciiCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         equalsIgnoreAsciiCase(text.substr(text.size() - suffix.size()), suffix);
}

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

std::string_view SourceOf(bool copied) { return copied ? "copied" : "typed"; }

std::string Named(char c) {
  if (c == ' ') return "a blank";
  if (c == '\t') return "a tab";
  if (c == '"') return "a quotation mark";
  return std::string("\"") + c + "\"";
}

std::string HoldsRefusal(bool copied, std::string_view what, std::string_view why) {
  return "Not run: the " + std::string(SourceOf(copied)) + " text holds " + std::string(what) +
         ", which cmd.exe " + std::string(why) + ".";
}

// Whether cmd.exe reads each character of `line` inside quotes, by one reading of its rules: every quote
// begins or ends quoting but those at `ignored`, and outside quotes a caret takes the next character as
// it is (a quote among them, if `caretEscapesQuote`).
std::vector<bool> QuotedByCmd(std::string_view line, bool caretEscapesQuote,
                              const std::vector<std::size_t>& ignored) {
  std::vector<bool> inside(line.size());
  bool quoted = false;
  bool escaped = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    inside[i] = quoted;
    if (std::find(ignored.begin(), ignored.end(), i) != ignored.end()) continue;
    if (std::exchange(escaped, false) && (c != '"' || caretEscapesQuote)) continue;
    if (c == '"')
      quoted = !quoted;
    else if (c == '^' && !quoted)
      escaped = true;
  }
  return inside;
}

// Where the first "/c" or "/k" that the line's own text holds outside quotes is; nothing when it has
// none. cmd.exe takes what comes before it as its own switches.
std::optional<std::size_t> CommandSwitchAt(std::string_view line, const std::vector<bool>& inserted) {
  const std::vector<bool> inside = QuotedByCmd(line, false, {});
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const char letter = foldAsciiLower(line[i + 1]);
    if (line[i] == '/' && (letter == 'c' || letter == 'k') && !inside[i] && !inserted[i] && !inserted[i + 1])
      return i;
  }
  return std::nullopt;
}

// The quotes that cmd.exe may take off a command that begins with one: that one and the command's last.
std::vector<std::size_t> QuotesTakenOff(std::string_view command) {
  const std::size_t first = command.find_first_not_of(" \t");
  if (first == std::string_view::npos || command[first] != '"') return {};
  return {first, command.rfind('"')};
}

}  // namespace

ParameterReader ParameterReaderOf(std::string_view path) {
  const std::string_view name = RunName(path);
  if (endsWithIgnoreAsciiCase(name, ".bat") || endsWithIgnoreAsciiCase(name, ".cmd"))
    return ParameterReader::BatchScript;
  if (equalsIgnoreAsciiCase(name, "cmd") || equalsIgnoreAsciiCase(name, "cmd.exe"))
    return ParameterReader::CommandProcessor;
  return ParameterReader::Program;
}

bool NeedsQuotesForCmd(char c) {
  static constexpr std::string_view kMeaningful = "&|<>^() \t,;=";
  return kMeaningful.find(c) != std::string_view::npos;
}

std::string CmdRefusalOf(std::string_view value, bool copied) {
  for (char c : value) {
    if (c == '"') return HoldsRefusal(copied, Named(c), "would read as the end of its quotes");
    if (c == '%') return HoldsRefusal(copied, Named(c), "reads as part of a variable, even inside quotes");
    if (c == '!') return HoldsRefusal(copied, Named(c), "may read as part of a variable, even inside quotes");
    if (isControl(c) && c != '\t')
      return HoldsRefusal(copied, "a line break or another control character",
                          "reads as the end of a command");
  }
  return {};
}

std::string CmdQuotingRefusal(std::string_view line, const std::vector<InsertedCharacter>& inserted,
                              ParameterReader reader) {
  if (inserted.empty()) return {};
  // What cmd.exe reads as the command: a batch script's parameters whole, its own from its "/c" or "/k" on.
  std::size_t commandAt = 0;
  std::vector<std::vector<std::size_t>> quotesLeftOut = {{}};
  if (reader == ParameterReader::CommandProcessor) {
    std::vector<bool> isInserted(line.size());
    for (const InsertedCharacter& c : inserted) isInserted[c.at] = true;
    const std::optional<std::size_t> switchAt = CommandSwitchAt(line, isInserted);
    for (const InsertedCharacter& c : inserted)
      if (!switchAt || c.at < *switchAt)
        return "Not run: the " + std::string(SourceOf(c.copied)) +
               " text would stand among cmd.exe's own switches, before its /c or /k.";
    commandAt = *switchAt + 2;
    if (std::vector<std::size_t> takenOff = QuotesTakenOff(line.substr(commandAt)); !takenOff.empty())
      quotesLeftOut.push_back(std::move(takenOff));
  }
  const std::string_view command = line.substr(commandAt);
  for (const std::vector<std::size_t>& ignored : quotesLeftOut) {
    for (bool caretEscapesQuote : {false, true}) {
      const std::vector<bool> inside = QuotedByCmd(command, caretEscapesQuote, ignored);
      for (const InsertedCharacter& c : inserted)
        if (!inside[c.at - commandAt] && NeedsQuotesForCmd(line[c.at]))
          return "Not run: the shortcut's parameters leave " + Named(line[c.at]) + " of the " +
                 std::string(SourceOf(c.copied)) + " text outside quotes, where cmd.exe gives it a meaning.";
    }
  }
  return {};
}

}  // namespace vandrel
