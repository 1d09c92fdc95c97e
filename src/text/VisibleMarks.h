#pragma once
// Text shown where what it says must be seen as it is: characters that show nothing themselves, or that
// reorder or hide the text around them (bidirectional controls, zero-width and other format
// characters, control characters), each shown as a visible mark such as "<U+202E>".

#include <string>
#include <string_view>

namespace vandrel {

// Whether `c` shows nothing of itself or changes how the text around it shows.
bool IsInvisible(char32_t c);

// `utf8` with each invisible character as "<U+XXXX>", and each byte that is not UTF-8 as U+FFFD.
std::string WithInvisiblesMarked(std::string_view utf8);

}  // namespace vandrel
