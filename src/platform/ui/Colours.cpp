#include "platform/ui/Colours.h"

#include "platform/ui/Palette.h"

namespace vandrel::ui {

COLORREF Colour::rgb() const { return role_ ? CurrentPalette().colour(*role_) : value_; }

}  // namespace vandrel::ui
