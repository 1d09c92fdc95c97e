#include "platform/win32/Win32KeyNames.h"

#include <windows.h>

#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

std::string Win32KeyNames::nameOf(unsigned virtualKey) {
  UINT scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC_EX);
  if (scanCode == 0) return {};
  // GetKeyNameTextW wants the scan code in bits 16 to 23 and the extended-key flag (an E0 prefix) in bit 24,
  // so that, for example, the arrow keys are not named after their keypad twins.
  LONG keyData = static_cast<LONG>((scanCode & 0xFF) << 16);
  if ((scanCode & 0xFF00) == 0xE000) keyData |= 1L << 24;
  wchar_t name[64];
  int length = GetKeyNameTextW(keyData, name, static_cast<int>(std::size(name)));
  return toUtf8(std::wstring_view(name, length > 0 ? static_cast<size_t>(length) : 0));
}

std::string Win32KeyNames::lowerCase(std::string_view text) {
  std::wstring wide = toUtf16(text);
  if (!wide.empty()) CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return toUtf8(wide);
}

}  // namespace vandrel::win32
