// Switches the system's high-contrast setting on or off while programs run, as the user does in the
// settings:   HighContrast.exe on|off
// Where the system keeps the setting it is asked to (SPI_SETHIGHCONTRAST), which also tells every
// window. Wine does not keep it: there the setting goes where the system stores it, and every top-level
// window is told as the system tells it (the setting changed, then the colours). The colours themselves
// are the prefix's own (HKCU\Control Panel\Colors): Wine's programs read them once, at their start.
// Exit code 0 once done.
#include <windows.h>

#include <cwchar>

namespace {

int Switch(bool on) {
  HIGHCONTRASTW setting{};
  setting.cbSize = sizeof setting;
  setting.dwFlags = on ? HCF_HIGHCONTRASTON : 0;
  if (SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof setting, &setting,
                            SPIF_UPDATEINIFILE | SPIF_SENDCHANGE))
    return 0;

  const wchar_t* flags = on ? L"127" : L"126";
  if (RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Accessibility\\HighContrast", L"Flags", REG_SZ,
                      flags, static_cast<DWORD>((wcslen(flags) + 1) * sizeof(wchar_t))) != ERROR_SUCCESS)
    return 2;
  DWORD_PTR answer;
  if (!SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST,
                           reinterpret_cast<LPARAM>(L"Accessibility"), SMTO_ABORTIFHUNG, 5000, &answer) ||
      !SendMessageTimeoutW(HWND_BROADCAST, WM_SYSCOLORCHANGE, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer))
    return 3;
  return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  if (wcscmp(commandLine, L"on") == 0) return Switch(true);
  if (wcscmp(commandLine, L"off") == 0) return Switch(false);
  return 1;
}
