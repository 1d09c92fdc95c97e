#include "platform/win32/DetachedWork.h"

#include <system_error>
#include <thread>
#include <utility>

namespace vandrel::win32 {

void RunDetached(std::function<void()> work) {
  try {
    std::thread(work).detach();
  } catch (const std::system_error&) {
    work();
  }
}

}  // namespace vandrel::win32
