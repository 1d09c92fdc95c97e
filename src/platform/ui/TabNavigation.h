#pragma once
// Tab and Shift+Tab between the controls of a window that is not a dialog box: the message loop offers
// each message here first. Only windows made with WS_EX_CONTROLPARENT take part.

#include <windows.h>

namespace vandrel::ui {

// True when `message` was a Tab key that moved the focus; the loop then drops it.
bool MoveFocusOnTab(const MSG& message);

}  // namespace vandrel::ui
