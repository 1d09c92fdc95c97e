#pragma once
// The keyboard's stand-in for a control that cannot take the focus itself (a label button): a zero-width
// edit box in the tab order that tells when it gains or loses the focus and when Enter is pressed in it.
// To screen readers it is the control it stands for: its name, role and default action.

#include <functional>

#include "platform/ui/AccessibleSource.h"
#include "platform/ui/Control.h"
#include "platform/ui/Handler.h"

namespace vandrel::ui {

class KeyboardProxy;

struct KeyboardProxyArgs {
  HWND parent;
  RECT bounds;
  Handler<void(KeyboardProxy&, bool focused)> onFocusChange = {};
  Handler<void(KeyboardProxy&)> onEnter = {};
  std::function<AccessibleItem()> standsFor = {};
};

class KeyboardProxy : public Control, public AccessibleSource {
 public:
  static std::unique_ptr<KeyboardProxy> Create(const KeyboardProxyArgs& args);

  AccessibleItem accessibleSelf() const override {
    return args_.standsFor ? args_.standsFor() : AccessibleItem{};
  }
  bool doAccessibleAction(std::optional<int> item) override;

 protected:
  bool build() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  explicit KeyboardProxy(const KeyboardProxyArgs& args) : Control(std::nullopt), args_(args) {}
  KeyboardProxyArgs args_;
};

}  // namespace vandrel::ui
