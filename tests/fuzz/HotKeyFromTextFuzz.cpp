// Any text, stored by hand in the registry or typed after "\k ", converts without fault to the empty
// combination or to one key from 8 to 255.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "commandbar/HotKey.h"

namespace {

// A layout that names a few keys, among them names with blanks and non-ASCII letters.
class SomeLayout : public vandrel::KeyNames {
 public:
  std::string nameOf(unsigned virtualKey) override {
    switch (virtualKey) {
      case 0x6A:
        return "Num *";
      case 0xBA:
        return "\xC3\x9C";
      case 0xBB:
        return "+";
      default:
        return {};
    }
  }
  std::string lowerCase(std::string_view text) override {
    std::string out(text);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SomeLayout layout;
  vandrel::HotKey key =
      vandrel::HotKeyFromText(std::string_view(reinterpret_cast<const char*>(data), size), layout);
  if (key.empty() && (key.shift || key.ctrl || key.alt)) std::abort();
  if (!key.empty() && (key.virtualKey < 8 || key.virtualKey > 255)) std::abort();
  return 0;
}
