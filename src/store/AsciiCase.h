#pragma once
// The store's case folding: only the letters A to Z are folded; every other byte, and so every non-ASCII
// character of a UTF-8 text, compares exactly.

#include <string_view>

namespace vandrel::store {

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

}  // namespace vandrel::store
