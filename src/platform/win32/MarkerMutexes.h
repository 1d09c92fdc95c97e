#pragma once
// The two named mutexes that mark the program as running for other processes: the name in the session
// namespace and behind "Global\". Everyone may wait on them and query them; the owner has full control.
// Nothing in the program waits on them; the handles live as long as this object (the whole run).

#include <string>

#include "platform/win32/UniqueHandle.h"

namespace vandrel::win32 {

struct MarkerMutexes {
  KernelHandle local;   // null when creation failed
  KernelHandle global;  // null when creation failed
};

MarkerMutexes CreateMutexes(const std::string& name);

}  // namespace vandrel::win32
