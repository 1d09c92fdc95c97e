#pragma once
// Shell change notifications (SHChangeNotify).

#include "platform/ports/ShellNotifications.h"

namespace vandrel::win32 {

class Win32ShellNotifications : public ShellNotifications {
 public:
  void associationsChanged() override;
};

}  // namespace vandrel::win32
