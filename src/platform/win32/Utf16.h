#pragma once
// The one pair of conversions between the program's UTF-8 texts and the UTF-16 of the W functions, and
// the reading of texts that files keep in the ANSI code page. The system's conversion calls count in int:
// a longer text raises vandrel::Error instead of being cut short, and so does a conversion that fails.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel::win32 {

std::wstring toUtf16(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);
// Text of the ANSI code page, as files of 8-bit characters hold it.
std::string ansiToUtf8(std::string_view ansi);
std::wstring ansiToUtf16(std::string_view ansi);
// `length` as the conversion calls' int count, checked against INT_MAX.
int ConversionLength(std::size_t length);

}  // namespace vandrel::win32
