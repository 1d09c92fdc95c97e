#pragma once
// The messages the program posts to its own windows (WM_APP to 0xBFFF) carry, in lParam, a token drawn
// once per run from the system's random source. Any program on the desktop can post those numbers to
// our windows, but not the token: the dispatch gives a message of that range without it to no handler.
// wParam stays free for a job's number.

#include <windows.h>

namespace vandrel::ui {

// Whether the dispatch may hand `message` to a handler: any message outside the program's own range, and
// one inside it that carries the token.
bool IsOwnMessageOrOutsideTheRange(UINT message, LPARAM lParam);

// PostMessageW with the token; false, with the reason in GetLastError, when it could not be posted.
// Safe from any thread, at any time until the process ends.
bool PostOwnMessage(HWND window, UINT message, WPARAM number = 0);

}  // namespace vandrel::ui
