#pragma once
// What the single-line and the multi-line EDIT children share: their text, UTF-16 as their selections
// count UTF-16 units, and a call after each change of it. To screen readers they are editable text, with
// the system's value and states.

#include <optional>
#include <string>

#include "platform/ui/AccessibleSource.h"
#include "platform/ui/Control.h"

namespace vandrel::ui {

class TextBox : public Control, public AccessibleSource {
 public:
  std::wstring text() const;
  // The text as the core holds it.
  std::string utf8Text() const;
  std::optional<LRESULT> reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Empty: the system's name, that of the caption just before the box.
  void setAccessibleName(std::string name) { accessibleName_ = std::move(name); }
  AccessibleItem accessibleSelf() const override {
    return {.name = accessibleName_, .role = AccessibleRole::EditableText};
  }

 protected:
  explicit TextBox(std::optional<Colours> colours) : Control(colours) {}
  // After each change of the text (EN_CHANGE): tells the box's owner.
  virtual void textChanged() = 0;

 private:
  std::string accessibleName_;
};

// The text of any window, such as a control that this layer did not make.
std::wstring WindowText(HWND window);

}  // namespace vandrel::ui
