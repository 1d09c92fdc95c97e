#include "platform/ui/PaletteBrush.h"

namespace vandrel::ui {

HBRUSH PaletteBrush::get() const {
  const COLORREF now = colour_.rgb();
  if (!brush_ || now != value_) {
    brush_ = SolidBrush(now);
    value_ = now;
  }
  return brush_.get();
}

}  // namespace vandrel::ui
