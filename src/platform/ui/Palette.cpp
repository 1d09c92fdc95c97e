#include "platform/ui/Palette.h"

#include <string>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {
namespace {

// Where the system stores the setting; read only from a system that does not answer for it itself.
std::optional<std::string> StoredHighContrastFlags() {
  wchar_t flags[16];
  DWORD size = sizeof flags;
  const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Accessibility\\HighContrast",
                                      L"Flags", RRF_RT_REG_SZ, nullptr, flags, &size);
  if (status == ERROR_SUCCESS) return win32::toUtf8(flags);
  if (status != ERROR_FILE_NOT_FOUND) win32::traceFailure(L"RegGetValueW", static_cast<DWORD>(status));
  return std::nullopt;
}

Palette ReadPalette() {
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof setting;
  std::optional<std::uint32_t> systemFlags;
  if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0))
    systemFlags = setting.dwFlags;
  else
    win32::traceFailure(L"SystemParametersInfoW", GetLastError());
  const bool stored = !systemFlags || !(*systemFlags & kHighContrastAvailable);
  SystemColours colours;
  const int indices[] = {COLOR_WINDOW,        COLOR_WINDOWTEXT, COLOR_HIGHLIGHT,
                         COLOR_HIGHLIGHTTEXT, COLOR_GRAYTEXT,   COLOR_BTNFACE};
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = GetSysColor(indices[i]);
  return Palette(HighContrastIsOn(systemFlags, stored ? StoredHighContrastFlags() : std::nullopt), colours);
}

Palette& Current() {
  static Palette current = ReadPalette();
  return current;
}

}  // namespace

const Palette& CurrentPalette() { return Current(); }

void RefreshPalette() { Current() = ReadPalette(); }

bool ChangesSystemColours(UINT message, WPARAM wParam) {
  return message == WM_SYSCOLORCHANGE || (message == WM_SETTINGCHANGE && wParam == SPI_SETHIGHCONTRAST);
}

}  // namespace vandrel::ui
