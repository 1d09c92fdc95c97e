#include "platform/win32/Win32Collation.h"

#include <windows.h>

#include "platform/Error.h"
#include "platform/win32/SystemMessage.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

namespace {

constexpr DWORD kFlags = LCMAP_SORTKEY | NORM_IGNORECASE;

// With LCMAP_SORTKEY the destination is a byte buffer and its size is counted in bytes.
int mapToKey(const std::wstring& text, std::string& key) {
  return LCMapStringEx(LOCALE_NAME_USER_DEFAULT, kFlags, text.data(), static_cast<int>(text.size()),
                       reinterpret_cast<LPWSTR>(key.data()), static_cast<int>(key.size()), nullptr, nullptr, 0);
}

}  // namespace

std::string Win32Collation::sortKey(std::string_view text) {
  // The system refuses an empty source; the empty key sorts before every other, as the empty text does.
  if (text.empty()) return {};
  const std::wstring wide = toUtf16(text);
  // A guess that holds the keys of ordinary words saves asking for the size first.
  std::string key(8 * wide.size() + 16, '\0');
  int size = mapToKey(wide, key);
  if (size == 0 && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
    key.assign(static_cast<std::size_t>(LCMapStringEx(LOCALE_NAME_USER_DEFAULT, kFlags, wide.data(),
                                                      static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                                      nullptr, 0)),
               '\0');
    size = mapToKey(wide, key);
  }
  if (size == 0) throw Error("Cannot compare texts. " + systemMessage(GetLastError()));
  // The key ends in a NUL byte, which adds nothing to the order.
  key.resize(static_cast<std::size_t>(size) - 1);
  return key;
}

}  // namespace vandrel::win32
