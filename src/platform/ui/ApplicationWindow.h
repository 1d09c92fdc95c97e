#pragma once
// The program's hidden top-level window that owns all of its other windows. An owned window gets no
// taskbar button, so while this one stays hidden the program has none.

#include "platform/ui/Window.h"

namespace vandrel::ui {

class ApplicationWindow : public Window {
 public:
  static std::unique_ptr<ApplicationWindow> Create();

 protected:
  bool build() override;

 private:
  ApplicationWindow() = default;
};

}  // namespace vandrel::ui
