#pragma once
// The colours of the program's windows.

#include <windows.h>

namespace vandrel::ui::palette {

inline constexpr COLORREF WindowBackground = RGB(0x33, 0x33, 0x33);  // windows and pages
inline constexpr COLORREF TitleStrip = RGB(0x23, 0x23, 0x23);
inline constexpr COLORREF Box = RGB(0x42, 0x42, 0x42);  // the bar, boxes, lists, label buttons
inline constexpr COLORREF BoxText = RGB(0xE6, 0xE6, 0xE6);
inline constexpr COLORREF Silver = RGB(0xC0, 0xC0, 0xC0);  // the manager panel's font, the notes
inline constexpr COLORREF White = RGB(0xFF, 0xFF, 0xFF);
inline constexpr COLORREF Black = RGB(0x00, 0x00, 0x00);
inline constexpr COLORREF CaptionGrey = RGB(0x80, 0x80, 0x80);  // the panel's captions over boxes
inline constexpr COLORREF BoundRed = RGB(0xFF, 0x80, 0x80);     // a command word already bound
inline constexpr COLORREF NewBlue = RGB(0x00, 0x9C, 0xFF);      // a command word still free

}  // namespace vandrel::ui::palette
