#pragma once
// The command bar's one global hot key registration, as the settings commands and start-up change it.

#include "commandbar/HotKey.h"

namespace vandrel {

class BarHotKey {
 public:
  virtual ~BarHotKey() = default;
  // Removes the current system-wide registration.
  virtual void switchHotKeyOff() = 0;
  // Makes `key` the bar's hot key and registers it (a refused registration is the bar's to report).
  virtual void setHotKey(const HotKey& key) = 0;
};

}  // namespace vandrel
