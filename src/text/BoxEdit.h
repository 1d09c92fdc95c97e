#pragma once
// A text box as the core sees it, and a change for the window to apply to it. Texts are UTF-16 and
// positions count UTF-16 units, as the box's own selection does.

#include <optional>
#include <string>

namespace vandrel {

struct TextRange {
  int start = 0;
  int end = 0;  // start == end: the caret, no selection
  bool operator==(const TextRange&) const = default;
};

struct BoxText {
  std::u16string text = {};
  TextRange selection;
};

struct Replacement {
  TextRange range;
  std::u16string text = {};
  bool undoable = true;  // as typing is; a line set as a whole is not
  bool operator==(const Replacement&) const = default;
};

// First the replacement, if any, then the selection.
struct BoxEdit {
  std::optional<Replacement> replacement = {};
  TextRange selection;
  bool operator==(const BoxEdit&) const = default;
};

}  // namespace vandrel
