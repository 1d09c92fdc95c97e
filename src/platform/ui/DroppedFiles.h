#pragma once
// The files dropped on a window (WM_DROPFILES): the path of the first one, of any length.

#include <windows.h>
//
#include <shellapi.h>

#include <string>

namespace vandrel::ui {

// Releases the drop handle. Empty when the drop holds no file.
std::string FirstDroppedFile(HDROP drop);

}  // namespace vandrel::ui
