#pragma once
// The running instance's hidden window that later starts of the same program file find and hand their
// arguments to (SingleInstance.h). What arrives is checked before it is passed on; anything that is not a
// hand-over is ignored.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Window.h"

namespace vandrel::ui {

class InstanceWindow : public Window {
 public:
  using Receiver = std::function<void(const std::vector<std::string>& arguments)>;
  // `identity`: InstanceIdentity of the program file. `receiver` runs on this thread, while the sender
  // waits. Nothing when the window cannot be made.
  static std::unique_ptr<InstanceWindow> Create(const std::wstring& identity, Receiver receiver);

 protected:
  bool build() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  InstanceWindow(const std::wstring& identity, Receiver receiver);
  std::wstring identity_;
  Receiver receiver_;
};

}  // namespace vandrel::ui
