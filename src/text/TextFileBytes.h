#pragma once
// A text file's bytes as UTF-8 text: the files the program reads may be UTF-8, with or without a
// byte-order mark, or in the ANSI code page.

#include <functional>
#include <string>
#include <string_view>

namespace vandrel {

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

using AnsiToUtf8 = std::function<std::string(std::string_view)>;

// Without the byte-order mark when they have one, as they are when they are valid UTF-8, otherwise
// converted from the ANSI code page. Takes the bytes so that a UTF-8 file is not copied.
std::string TextFromFileBytes(std::string bytes, const AnsiToUtf8& ansiToUtf8);

}  // namespace vandrel
