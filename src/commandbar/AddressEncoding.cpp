#include "commandbar/AddressEncoding.h"

#include "text/AsciiCase.h"
#include "text/BuiltInCommands.h"

namespace vandrel {
namespace {

bool isSchemeCharacter(char c) {
  return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

bool needsEncoding(unsigned char c) { return c <= ' ' || c == '"' || c == 0x7F; }

bool isUnreserved(unsigned char c) {
  return isAsciiLetter(static_cast<char>(c)) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
         c == '~';
}

// `text` with each byte that `encoded` picks written as "%" and two upper-case hexadecimal digits.
std::string PercentEncodedWhere(std::string_view text, bool (*encoded)(unsigned char)) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!encoded(byte)) {
      result += c;
      continue;
    }
    result += '%';
    result += kDigits[byte >> 4];
    result += kDigits[byte & 0xF];
  }
  return result;
}

}  // namespace

bool HasAddressScheme(std::string_view text) {
  const std::size_t end = text.find(kAddressSchemeEnd);
  if (end == std::string_view::npos || end < 2 || !isAsciiLetter(text.front())) return false;
  for (char c : text.substr(0, end))
    if (!isSchemeCharacter(c)) return false;
  return true;
}

std::string ShellSafeAddress(std::string_view address) { return PercentEncodedWhere(address, needsEncoding); }

std::string PercentEncodedValue(std::string_view value) {
  return PercentEncodedWhere(value, [](unsigned char c) { return !isUnreserved(c); });
}

}  // namespace vandrel
