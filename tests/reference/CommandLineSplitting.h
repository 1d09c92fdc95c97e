#pragma once
// How programs split the arguments after their name, written out step by step for the tests to hold the
// program's own quoting against: CommandLineToArgvW's rules (those of the older C runtimes, which count
// a run of quotes to three) and the newer C runtime's (where "" inside quotes is a literal quote). The
// Windows-side tests check the first against the real CommandLineToArgvW.
//
// A line is a sequence of symbols: bytes, and from kFirstToken up stand-ins for placeholders, which read
// as ordinary characters.

#include <string>
#include <string_view>
#include <vector>

namespace vandrel::reference {

constexpr int kFirstToken = 256;

struct SplitArgument {
  std::vector<int> symbols;
  bool onlyTokens = true;  // its text is stand-ins alone

  bool operator==(const SplitArgument&) const = default;
};

inline bool IsBlankSymbol(int c) { return c == ' ' || c == '\t'; }

inline std::vector<SplitArgument> SplitAsCommandLineToArgvW(const std::vector<int>& line) {
  std::vector<SplitArgument> arguments;
  std::size_t i = 0;
  int quotes = 0;
  std::size_t backslashes = 0;
  bool between = true;
  while (i < line.size()) {
    const int c = line[i];
    if (IsBlankSymbol(c) && quotes == 0) {
      between = true;
      backslashes = 0;
      ++i;
      continue;
    }
    if (between) arguments.emplace_back();
    between = false;
    SplitArgument& argument = arguments.back();
    std::vector<int>& symbols = argument.symbols;
    if (c < kFirstToken) argument.onlyTokens = false;
    ++i;
    if (c == '\\') {
      symbols.push_back(c);
      ++backslashes;
      continue;
    }
    if (c != '"') {
      symbols.push_back(c);
      backslashes = 0;
      continue;
    }
    // Half the backslashes stay; an odd one left over makes the quote literal.
    symbols.resize(symbols.size() - backslashes / 2);
    if (backslashes % 2 == 0) {
      ++quotes;
    } else {
      symbols.back() = '"';
    }
    backslashes = 0;
    for (; i < line.size() && line[i] == '"'; ++i) {
      if (++quotes == 3) {
        symbols.push_back('"');
        quotes = 0;
      }
    }
    if (quotes == 2) quotes = 0;
  }
  return arguments;
}

inline std::vector<SplitArgument> SplitAsNewerRuntime(const std::vector<int>& line) {
  std::vector<SplitArgument> arguments;
  std::size_t i = 0;
  bool quoted = false;
  for (;;) {
    while (i < line.size() && IsBlankSymbol(line[i])) ++i;
    if (i == line.size()) break;
    SplitArgument& argument = arguments.emplace_back();
    for (;;) {
      std::size_t backslashes = 0;
      for (; i < line.size() && line[i] == '\\'; ++i) ++backslashes;
      bool copy = true;
      if (i < line.size() && line[i] == '"') {
        if (backslashes % 2 == 0) {
          if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
            ++i;
          } else {
            copy = false;
            quoted = !quoted;
          }
        }
        backslashes /= 2;
      }
      argument.symbols.insert(argument.symbols.end(), backslashes, '\\');
      if (backslashes > 0) argument.onlyTokens = false;
      if (i == line.size() || (!quoted && IsBlankSymbol(line[i]))) break;
      if (line[i] < kFirstToken) argument.onlyTokens = false;
      if (copy) argument.symbols.push_back(line[i]);
      ++i;
    }
  }
  return arguments;
}

inline std::vector<int> SymbolsOf(std::string_view text) {
  std::vector<int> symbols;
  for (char c : text) symbols.push_back(static_cast<unsigned char>(c));
  return symbols;
}

inline std::string TextOf(const std::vector<int>& symbols) {
  std::string text;
  for (int c : symbols) text += static_cast<char>(c);
  return text;
}

// The arguments after the program's name, by CommandLineToArgvW's rules.
inline std::vector<std::string> ArgumentsRead(std::string_view line) {
  std::vector<std::string> arguments;
  for (const SplitArgument& argument : SplitAsCommandLineToArgvW(SymbolsOf(line)))
    arguments.push_back(TextOf(argument.symbols));
  return arguments;
}

}  // namespace vandrel::reference
