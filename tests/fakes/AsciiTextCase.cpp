#include "fakes/AsciiTextCase.h"

#include <algorithm>

namespace vandrel::fakes {

bool AsciiTextCase::equalIgnoringCase(std::u16string_view a, std::u16string_view b) {
  auto upper = [this](char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
    const auto other = alsoUpper.find(c);
    return other == alsoUpper.end() ? c : other->second;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char16_t x, char16_t y) { return upper(x) == upper(y); });
}

}  // namespace vandrel::fakes
