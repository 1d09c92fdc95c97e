#pragma once
// What the panel asks of each of its pages, all alike: to fit the page's size and to follow the
// display's scale.

#include "platform/DisplayScale.h"

namespace vandrel {

class PanelPage {
 public:
  virtual ~PanelPage() = default;
  // The page's new client size.
  virtual void Resize(int width, int height) = 0;
  // The panel moved to a display of another scale: fonts and pictures anew; Resize then places them.
  virtual void ApplyScale(DisplayScale scale) = 0;
};

}  // namespace vandrel
