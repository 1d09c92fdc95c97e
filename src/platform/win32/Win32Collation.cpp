#include "platform/win32/Win32Collation.h"

#include <windows.h>

#include "platform/Error.h"
#include "platform/win32/SystemMessage.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

namespace {

constexpr DWORD kFlags = LCMAP_SORTKEY | NORM_IGNORECASE;

// Words up to this length get a key buffer of a size that holds their keys, which saves asking for the size
// first; a longer text gets exactly what it needs, so that a huge text cannot take eight times its size.
constexpr std::size_t kGuessedLength = 256;

// With LCMAP_SORTKEY the destination is a byte buffer and its size is counted in bytes; without one, the
// result is the size needed.
int mapToKey(const std::wstring& text, std::string* key) {
  return LCMapStringEx(LOCALE_NAME_USER_DEFAULT, kFlags, text.data(), static_cast<int>(text.size()),
                       key ? reinterpret_cast<LPWSTR>(key->data()) : nullptr,
                       key ? static_cast<int>(key->size()) : 0, nullptr, nullptr, 0);
}

}  // namespace

std::string Win32Collation::sortKey(std::string_view text) {
  // The system refuses an empty source; the empty key sorts before every other, as the empty text does.
  if (text.empty()) return {};
  const std::wstring wide = toUtf16(text);
  std::string key;
  int size = 0;
  if (wide.size() <= kGuessedLength) {
    key.assign(8 * wide.size() + 16, '\0');
    size = mapToKey(wide, &key);
  }
  if (size == 0 && (wide.size() > kGuessedLength || GetLastError() == ERROR_INSUFFICIENT_BUFFER)) {
    size = mapToKey(wide, nullptr);
    if (size > 0) {
      key.assign(static_cast<std::size_t>(size), '\0');
      size = mapToKey(wide, &key);
    }
  }
  if (size == 0) throw Error("Cannot compare texts. " + systemMessage(GetLastError()));
  // The key ends in a NUL byte, which adds nothing to the order.
  key.resize(static_cast<std::size_t>(size) - 1);
  return key;
}

}  // namespace vandrel::win32
