#pragma once
// The keyboard's stand-in for a control that cannot take the focus itself (a label button): a zero-width
// edit box in the tab order that tells when it gains or loses the focus and when Enter is pressed in it.

#include <functional>

#include "platform/ui/Control.h"

namespace vandrel::ui {

struct KeyboardProxyArgs {
  HWND parent;
  RECT bounds;
  std::function<void(bool focused)> onFocusChange = {};
  std::function<void()> onEnter = {};
};

class KeyboardProxy : public Control {
 public:
  static std::unique_ptr<KeyboardProxy> Create(const KeyboardProxyArgs& args);

 protected:
  bool build() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  explicit KeyboardProxy(const KeyboardProxyArgs& args) : Control(std::nullopt), args_(args) {}
  KeyboardProxyArgs args_;
};

}  // namespace vandrel::ui
