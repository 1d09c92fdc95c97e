#include "platform/TemporaryName.h"

#include <algorithm>

#include "text/AsciiCase.h"

namespace vandrel {
namespace {

constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kUniqueDigits = 16;

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::string TemporaryNameFor(std::string_view fileName, std::uint64_t unique) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string name(fileName);
  name += '.';
  for (int shift = 60; shift >= 0; shift -= 4) name += kDigits[(unique >> shift) & 0xF];
  name += kSuffix;
  return name;
}

bool IsTemporaryNameOf(std::string_view candidate, std::string_view fileName) {
  if (candidate.size() != fileName.size() + 1 + kUniqueDigits + kSuffix.size()) return false;
  if (!equalsIgnoreAsciiCase(candidate.substr(0, fileName.size()), fileName)) return false;
  candidate.remove_prefix(fileName.size());
  if (candidate.front() != '.') return false;
  const std::string_view digits = candidate.substr(1, kUniqueDigits);
  return std::all_of(digits.begin(), digits.end(), isHexDigit) &&
         equalsIgnoreAsciiCase(candidate.substr(1 + kUniqueDigits), kSuffix);
}

}  // namespace vandrel
