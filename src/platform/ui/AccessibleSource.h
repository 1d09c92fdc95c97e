#pragma once
// A window that tells screen readers about itself, and about the items it draws inside it, rather than
// leaving that to the system's description of its class. Items are counted from 0.

#include <windows.h>

#include <optional>

#include "platform/AccessibleItem.h"

namespace vandrel::ui {

class AccessibleSource {
 public:
  virtual AccessibleItem accessibleSelf() const = 0;
  // Items drawn inside the window; none: its accessible children are its child windows.
  virtual int accessibleItemCount() const { return 0; }
  virtual AccessibleItem accessibleItem(int) const { return {}; }
  // In client coordinates; nothing: not shown.
  virtual std::optional<RECT> accessibleItemBounds(int) const { return std::nullopt; }
  // The default action of the window itself (item nothing) or of an item; false: it has none.
  virtual bool doAccessibleAction(std::optional<int>) { return false; }

 protected:
  ~AccessibleSource() = default;
};

}  // namespace vandrel::ui
