#pragma once
// A system message box with what the plain one cannot give: the answer Escape stands for, the panel's
// colours and a corner of the screen to sit in.

#include <windows.h>

#include <optional>
#include <string>

#include "platform/ui/Colours.h"

namespace vandrel::ui {

struct MessageDialogLook {
  const wchar_t* caption;
  UINT buttonsAndIcon;                 // MB_YESNO | MB_ICONQUESTION, ...
  std::optional<int> escapeAnswer{};   // IDNO: Escape answers No even without a Cancel button
  std::optional<Colour> background{};  // with `text`: the box's colours instead of the system's
  Colour text{};
  std::optional<POINT> topLeft{};  // screen position instead of the centre
};

// Modal to all of the program's windows; gives the button pressed (IDYES, IDOK, ...).
int ShowMessageDialog(const std::string& text, const MessageDialogLook& look);

}  // namespace vandrel::ui
