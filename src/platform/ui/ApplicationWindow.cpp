#include "platform/ui/ApplicationWindow.h"

namespace vandrel::ui {

// No title: it is never shown, and nothing looking for the program's boxes by their caption should find it.
ApplicationWindow::ApplicationWindow() { create({.className = L"VandrelApplication", .style = WS_POPUP}); }

}  // namespace vandrel::ui
