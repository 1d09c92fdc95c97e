#pragma once
// What a program must read from filled parameters: the parameters split with each placeholder as an
// opaque word, then the values put in its place. An argument whose text is placeholders alone, all of
// them empty, is left out.

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "commandbar/Placeholders.h"
#include "reference/CommandLineSplitting.h"

namespace vandrel::reference {

constexpr int kAllToken = kFirstToken;
constexpr int kClipboardToken = kFirstToken + 10;  // {1} to {9} are the nine before it

inline bool StartsWithClipboard(std::string_view text) {
  static constexpr std::string_view kName = "{clipboard}";
  if (text.size() < kName.size()) return false;
  for (std::size_t i = 0; i < kName.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != kName[i]) return false;
  return true;
}

inline std::vector<int> SymbolsWithTokens(std::string_view parameters) {
  std::vector<int> symbols;
  for (std::size_t i = 0; i < parameters.size();) {
    const std::string_view rest = parameters.substr(i);
    if (rest.starts_with("{*}")) {
      symbols.push_back(kAllToken);
      i += 3;
    } else if (rest.size() >= 3 && rest[0] == '{' && rest[1] >= '1' && rest[1] <= '9' && rest[2] == '}') {
      symbols.push_back(kFirstToken + (rest[1] - '0'));
      i += 3;
    } else if (StartsWithClipboard(rest)) {
      symbols.push_back(kClipboardToken);
      i += 11;
    } else {
      symbols.push_back(static_cast<unsigned char>(parameters[i]));
      ++i;
    }
  }
  return symbols;
}

inline std::string ValueOf(int token, const TypedArguments& arguments) {
  if (token == kAllToken) return arguments.all;
  if (token == kClipboardToken) return arguments.clipboard;
  const std::size_t part = static_cast<std::size_t>(token - kFirstToken - 1);
  return part < arguments.parts.size() ? arguments.parts[part] : std::string();
}

inline std::vector<std::string> ExpectedArguments(std::string_view parameters,
                                                  const TypedArguments& arguments) {
  std::vector<std::string> expected;
  for (const SplitArgument& argument : SplitAsCommandLineToArgvW(SymbolsWithTokens(parameters))) {
    std::string text;
    for (int c : argument.symbols)
      text += c < kFirstToken ? std::string(1, static_cast<char>(c)) : ValueOf(c, arguments);
    if (!argument.onlyTokens || !text.empty()) expected.push_back(std::move(text));
  }
  return expected;
}

}  // namespace vandrel::reference
