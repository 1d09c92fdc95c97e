#pragma once
// A push button without the raised look: its face in its colours with the caption centred, the colours
// swapped while it is held down, a dotted frame while it has the focus. It draws itself (BS_OWNERDRAW)
// when its parent hands the drawing back to it.

#include <string>

#include "platform/ui/AccessibleSource.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Control.h"
#include "platform/ui/Handler.h"

namespace vandrel::ui {

class FlatButton;

struct FlatButtonArgs {
  HWND parent;
  RECT bounds;
  std::string caption = {};
  Colours colours;
  HFONT font = nullptr;
  Handler<void(FlatButton&)> onClick = {};
};

class FlatButton : public Control, public AccessibleSource {
 public:
  static std::unique_ptr<FlatButton> Create(const FlatButtonArgs& args);

  std::optional<LRESULT> reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  AccessibleItem accessibleSelf() const override { return ButtonItem(args_.caption); }
  bool doAccessibleAction(std::optional<int> item) override;

 protected:
  bool build() override;

 private:
  explicit FlatButton(const FlatButtonArgs& args) : Control(std::nullopt), args_(args) {}
  void draw(const DRAWITEMSTRUCT& item) const;
  FlatButtonArgs args_;
};

}  // namespace vandrel::ui
