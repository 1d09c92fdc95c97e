#pragma once
// A check box (BS_AUTOCHECKBOX) with its caption at its right; a click toggles it, then tells its owner.

#include <optional>
#include <string>

#include "platform/ui/AccessibleSource.h"
#include "platform/ui/Control.h"
#include "platform/ui/Handler.h"

namespace vandrel::ui {

class CheckBox;

struct CheckBoxArgs {
  HWND parent;
  RECT bounds;
  std::string caption = {};
  bool checked = false;
  std::optional<Colours> colours = {};  // of the caption
  HFONT font = nullptr;
  Handler<void(CheckBox&)> onClick = {};
};

class CheckBox : public Control, public AccessibleSource {
 public:
  static std::unique_ptr<CheckBox> Create(const CheckBoxArgs& args);

  bool checked() const;
  void setChecked(bool checked);

  std::optional<LRESULT> reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  AccessibleItem accessibleSelf() const override;
  bool doAccessibleAction(std::optional<int> item) override;

 protected:
  bool build() override;

 private:
  explicit CheckBox(const CheckBoxArgs& args) : Control(args.colours), args_(args) {}
  CheckBoxArgs args_;
};

}  // namespace vandrel::ui
