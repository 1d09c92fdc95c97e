#include "platform/win32/Win32Registry.h"

#include <windows.h>

#include "platform/Error.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

std::optional<std::string> Win32Registry::readString(std::string_view key, std::string_view name) {
  const std::wstring wideKey = toUtf16(key);
  const std::wstring wideName = toUtf16(name);
  const DWORD flags = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
  std::wstring buffer;
  for (;;) {
    DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, wideKey.c_str(), wideName.c_str(), flags, nullptr,
                                  buffer.empty() ? nullptr : buffer.data(), &bytes);
    // Asked with no buffer, the size comes back as success; the value may grow between the two calls.
    if (status == ERROR_MORE_DATA || (status == ERROR_SUCCESS && buffer.empty())) {
      buffer.assign(bytes / sizeof(wchar_t) + 1, L'\0');
      continue;
    }
    if (status != ERROR_SUCCESS) return std::nullopt;
    buffer.resize(bytes / sizeof(wchar_t));
    while (!buffer.empty() && buffer.back() == L'\0') buffer.pop_back();
    return toUtf8(buffer);
  }
}

void Win32Registry::writeString(std::string_view key, std::string_view name, std::string_view value,
                                bool createKey) {
  const std::wstring wideKey = toUtf16(key);
  HKEY handle = nullptr;
  LSTATUS status = createKey ? RegCreateKeyExW(HKEY_CURRENT_USER, wideKey.c_str(), 0, nullptr, 0,
                                               KEY_SET_VALUE, nullptr, &handle, nullptr)
                             : RegOpenKeyExW(HKEY_CURRENT_USER, wideKey.c_str(), 0, KEY_SET_VALUE, &handle);
  RegistryKey opened(status == ERROR_SUCCESS ? handle : nullptr);
  if (status == ERROR_SUCCESS) {
    const std::wstring wideValue = toUtf16(value);
    status = RegSetValueExW(opened.get(), toUtf16(name).c_str(), 0, REG_SZ,
                            reinterpret_cast<const BYTE*>(wideValue.c_str()),
                            static_cast<DWORD>((wideValue.size() + 1) * sizeof(wchar_t)));
  }
  if (status != ERROR_SUCCESS) throw Error("Failed to set data for '" + std::string(name) + "'");
}

void Win32Registry::deleteValue(std::string_view key, std::string_view name) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, toUtf16(key).c_str(), 0, KEY_SET_VALUE, &opened) != ERROR_SUCCESS)
    return;
  RegistryKey owned(opened);
  RegDeleteValueW(owned.get(), toUtf16(name).c_str());
}

}  // namespace vandrel::win32
