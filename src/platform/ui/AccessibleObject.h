#pragma once
// The system's accessibility interface (IAccessible) of a window that is an AccessibleSource. It answers
// what the source decides (name, role, value, its own states, default action, drawn items) and leaves
// the rest (place, focus, parent, navigation among windows) to the system's standard object of the
// window. The accessibility library is loaded when a screen reader first asks, so a program that is never
// asked does not load it.

#include <windows.h>

#include <optional>

namespace vandrel::ui {

// The answer to WM_GETOBJECT for the window's client area; nothing for any other object, or when the
// window is no AccessibleSource, so that the system gives its own.
std::optional<LRESULT> AnswerAccessibleQuery(HWND window, WPARAM wParam, LPARAM lParam);

// Tells screen readers, once, that the window has something to say (EVENT_SYSTEM_ALERT): a popup that
// never takes the focus is read this way.
void AnnounceAlert(HWND window);

}  // namespace vandrel::ui
