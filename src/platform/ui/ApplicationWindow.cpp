#include "platform/ui/ApplicationWindow.h"

#include "platform/ui/MessageBoxes.h"

namespace vandrel::ui {

ApplicationWindow::ApplicationWindow() {
  std::wstring title = ProgramTitle();
  create({.className = L"VandrelApplication", .title = title.c_str(), .style = WS_POPUP});
}

}  // namespace vandrel::ui
