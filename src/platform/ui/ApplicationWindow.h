#pragma once
// The program's hidden top-level window that owns all of its other windows. An owned window gets no
// taskbar button, so while this one stays hidden the program has none. The program's own messages that
// concern no window of their own (its workers' results, its timers) come here, to the one handler set.

#include <functional>

#include "platform/ui/Window.h"

namespace vandrel::ui {

class ApplicationWindow : public Window {
 public:
  // True when the handler took the message.
  using MessageHandler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam)>;
  static std::unique_ptr<ApplicationWindow> Create();
  // From now on this window's messages go to `handler` first; an empty one takes none.
  void setMessageHandler(MessageHandler handler) { handler_ = std::move(handler); }

 protected:
  bool build() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  ApplicationWindow() = default;
  MessageHandler handler_;
};

}  // namespace vandrel::ui
