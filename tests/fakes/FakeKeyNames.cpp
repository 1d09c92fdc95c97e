#include "fakes/FakeKeyNames.h"

namespace vandrel::fakes {

std::string FakeKeyNames::nameOf(unsigned virtualKey) {
  auto it = names.find(virtualKey);
  return it == names.end() ? std::string() : it->second;
}

std::string FakeKeyNames::lowerCase(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') out[i] = static_cast<char>(c + 32);
    bool latin1Capital = c == 0xC3 && i + 1 < out.size() && static_cast<unsigned char>(out[i + 1]) >= 0x80 &&
                         static_cast<unsigned char>(out[i + 1]) <= 0x9E &&
                         static_cast<unsigned char>(out[i + 1]) != 0x97;
    if (latin1Capital) out[i + 1] = static_cast<char>(out[i + 1] + 0x20);
  }
  return out;
}

}  // namespace vandrel::fakes
