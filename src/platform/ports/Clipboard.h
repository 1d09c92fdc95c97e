#pragma once
// The clipboard, read for the "{clipboard}" of a typed argument.

#include <cstddef>
#include <string>

namespace vandrel {

struct ClipboardText {
  enum class Kind {
    Text,
    NoText,    // it holds no text, or could not be read (the reason is traced)
    TooLarge,  // more than was asked for: not read, nor converted
  };
  Kind kind = Kind::NoText;
  std::string text;  // UTF-8, for Text
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The clipboard's Unicode text when it is at most `maxUnits` UTF-16 code units long.
  virtual ClipboardText text(std::size_t maxUnits) = 0;
};

}  // namespace vandrel
