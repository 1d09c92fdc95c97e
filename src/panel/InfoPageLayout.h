#pragma once
// The info page's report at one display scale: the key column, the rows and their font.

#include "platform/DisplayScale.h"

namespace vandrel {

struct InfoPageLayout {
  int keyColumnWidth;
  int rowHeight;
  int fontHeight;  // Arial 8 pt

  bool operator==(const InfoPageLayout&) const = default;
};

InfoPageLayout InfoPageLayoutAt(DisplayScale scale);

}  // namespace vandrel
