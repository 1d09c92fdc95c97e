#include "commandbar/AddressEncoding.h"

namespace vandrel {
namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isSchemeCharacter(char c) {
  return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

bool needsEncoding(unsigned char c) { return c <= ' ' || c == '"' || c == 0x7F; }

}  // namespace

bool HasAddressScheme(std::string_view text) {
  const std::size_t end = text.find("://");
  if (end == std::string_view::npos || end < 2 || !isAsciiLetter(text.front())) return false;
  for (char c : text.substr(0, end))
    if (!isSchemeCharacter(c)) return false;
  return true;
}

std::string ShellSafeAddress(std::string_view address) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string safe;
  safe.reserve(address.size());
  for (char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (!needsEncoding(byte)) {
      safe += c;
      continue;
    }
    safe += '%';
    safe += kDigits[byte >> 4];
    safe += kDigits[byte & 0xF];
  }
  return safe;
}

}  // namespace vandrel
