#include "platform/win32/Utf16.h"

#include <windows.h>

#include <climits>

#include "platform/Error.h"
#include "platform/win32/SystemMessage.h"

namespace vandrel::win32 {

int ConversionLength(std::size_t length) {
  if (length > static_cast<std::size_t>(INT_MAX))
    throw Error("The text of " + std::to_string(length) + " characters is too long to convert");
  return static_cast<int>(length);
}

namespace {

// With no flags the calls replace what they cannot convert, so they fail only when the result would not
// fit their int count.
[[noreturn]] void FailConversion(unsigned long error) {
  throw Error("The text cannot be converted: " + systemMessage(error));
}

std::wstring ToUtf16From(UINT codePage, std::string_view bytes) {
  if (bytes.empty()) return {};
  const int length = ConversionLength(bytes.size());
  const int n = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
  if (n == 0) FailConversion(GetLastError());
  std::wstring out(static_cast<size_t>(n), L'\0');
  if (MultiByteToWideChar(codePage, 0, bytes.data(), length, out.data(), n) == 0)
    FailConversion(GetLastError());
  return out;
}

}  // namespace

std::wstring toUtf16(std::string_view utf8) { return ToUtf16From(CP_UTF8, utf8); }

std::wstring ansiToUtf16(std::string_view ansi) { return ToUtf16From(CP_ACP, ansi); }

std::string toUtf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int length = ConversionLength(utf16.size());
  const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
  if (n == 0) FailConversion(GetLastError());
  std::string out(static_cast<size_t>(n), '\0');
  if (WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, out.data(), n, nullptr, nullptr) == 0)
    FailConversion(GetLastError());
  return out;
}

std::string ansiToUtf8(std::string_view ansi) { return toUtf8(ansiToUtf16(ansi)); }

}  // namespace vandrel::win32
