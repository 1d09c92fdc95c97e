#pragma once
// The pictures compiled into the program (ResourceIds.h).

#include "platform/ui/GdiHandles.h"

namespace vandrel::ui {

// Empty, with the failure traced, when the program holds no such picture.
UniqueIcon LoadStoredIcon(int id, int size);
UniqueBitmap LoadStoredBitmap(int id);

}  // namespace vandrel::ui
