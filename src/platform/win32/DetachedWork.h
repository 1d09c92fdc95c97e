#pragma once
// Work that nothing waits for, done beside the message loop: on a thread of its own, which ends with it,
// or here at once when no thread can be made. It must not use what may be gone by the time it runs.

#include <functional>

namespace vandrel::win32 {

void RunDetached(std::function<void()> work);

}  // namespace vandrel::win32
