#pragma once
// The clipboard for tests: `contents` (no text when it holds none), and how often it was read.

#include <optional>
#include <string>

#include "platform/ports/Clipboard.h"
#include "text/Utf8Text.h"

namespace vandrel::fakes {

class MemoryClipboard : public Clipboard {
 public:
  ClipboardText text(std::size_t maxUnits) override {
    ++reads;
    if (!contents) return {ClipboardText::Kind::NoText, {}};
    std::u16string units;
    AppendUtf16(units, *contents);
    if (units.size() > maxUnits) return {ClipboardText::Kind::TooLarge, {}};
    return {ClipboardText::Kind::Text, *contents};
  }

  std::optional<std::string> contents;
  int reads = 0;
};

}  // namespace vandrel::fakes
