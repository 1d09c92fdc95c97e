#pragma once
// The program's own case folding, for command words, paths and the names it gives keys: only the letters
// A to Z are folded; every other byte, and so every non-ASCII character of a UTF-8 text, compares exactly.

#include <string>
#include <string_view>

namespace vandrel {

constexpr bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr char foldAsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr char foldAsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (foldAsciiLower(a[i]) != foldAsciiLower(b[i])) return false;
  }
  return true;
}

constexpr bool startsWithIgnoreAsciiCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsIgnoreAsciiCase(text.substr(0, prefix.size()), prefix);
}

// `text` with A to Z made a to z.
std::string foldAsciiCase(std::string_view text);

}  // namespace vandrel
