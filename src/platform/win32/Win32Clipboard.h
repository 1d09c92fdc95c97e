#pragma once
// The clipboard's Unicode text (CF_UNICODETEXT).

#include "platform/ports/Clipboard.h"

namespace vandrel::win32 {

class Win32Clipboard : public Clipboard {
 public:
  ClipboardText text(std::size_t maxUnits) override;
};

}  // namespace vandrel::win32
