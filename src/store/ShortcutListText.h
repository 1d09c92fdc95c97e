#pragma once
// The text item of one shortcut in the shortcut list: the path; a "params: " line when there are
// parameters; then, when there are words, "commands: " and the words joined by ", ", wrapped to the list's
// width. Lines are separated by a lone CR. The edit page reads path, parameters and words back out of it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ports/TextWidth.h"

namespace vandrel::store {

// The words' lines may grow to the list's width minus this many pixels at 96 dpi.
inline constexpr int kListTextMargin = 37;

// A later word moves to a new line when the line it would extend gets wider than `maxLineWidth` pixels;
// the first word stays on the "commands: " line, and a word never breaks, however wide. Widths are
// measured at `scale`, the list's.
std::string shortcutListText(std::string_view path, std::string_view param,
                             const std::vector<std::string_view>& words, TextWidth& textWidth,
                             DisplayScale scale, int maxLineWidth);

}  // namespace vandrel::store
