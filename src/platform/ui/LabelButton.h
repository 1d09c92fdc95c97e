#pragma once
// A label that acts as a button: its caption drawn in its colours, the hover look while the mouse is over
// it (or while its keyboard stand-in has the focus), a hand cursor, and a click when the mouse goes down
// and up again on it. With a keyboard stand-in, a zero-width edit box in the tab order, the keyboard
// reaches it too: Enter there is a click.

#include <optional>
#include <string>

#include "platform/ui/Colours.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/Handler.h"
#include "platform/ui/KeyboardProxy.h"
#include "platform/ui/PaintedButton.h"

namespace vandrel::ui {

class LabelButton;

struct LabelButtonArgs {
  HWND parent;
  RECT bounds;
  std::string caption = {};
  Colours colours;
  std::optional<Colours> hoverColours = {};  // none: the colours swapped
  HFONT font = nullptr;                      // null: the system's
  UINT textFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  bool keyboardProxy = false;
  Handler<void(LabelButton&)> onClick = {};
  bool readAsLink = false;  // a web address: a link to screen readers, not a push button
};

class LabelButton : public PaintedButton {
 public:
  static std::unique_ptr<LabelButton> Create(const LabelButtonArgs& args);

  void setCaption(const std::string& caption);
  const std::string& caption() const { return args_.caption; }
  bool hovered() const { return mouseOver_ || proxyFocused_; }
  // What a click does; also what Enter in the keyboard stand-in does.
  void click() override;
  // Null without one.
  HWND keyboardProxy() const { return proxy_ ? proxy_->hwnd() : nullptr; }

  AccessibleItem accessibleSelf() const override;

 protected:
  bool build() override;
  void Paint(HDC dc) override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  explicit LabelButton(const LabelButtonArgs& args) : args_(args) {}
  void setMouseOver(bool over);
  void setProxyFocused(bool focused);
  Colours look() const;

  LabelButtonArgs args_;
  std::unique_ptr<KeyboardProxy> proxy_;
  bool mouseOver_ = false;
  bool proxyFocused_ = false;
};

}  // namespace vandrel::ui
