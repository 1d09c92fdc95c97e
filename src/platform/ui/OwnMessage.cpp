#include "platform/ui/OwnMessage.h"

#include <cstdint>
#include <random>

namespace vandrel::ui {
namespace {

constexpr UINT kFirstOwnMessage = WM_APP;
constexpr UINT kLastOwnMessage = 0xBFFF;  // above: the numbers RegisterWindowMessageW hands out

// A plain number, so that a worker still posting as the process ends reads nothing destroyed.
// std::random_device is the system's source (rand_s with mingw-w64's C++ runtime), never a fixed seed;
// never 0, the lParam of a message posted without thought.
LPARAM Token() {
  static const LPARAM token = [] {
    std::random_device source;
    const std::uint64_t drawn = std::uint64_t{source()} << 32 | source();
    return static_cast<LPARAM>(drawn | 1);
  }();
  return token;
}

}  // namespace

bool IsOwnMessageOrOutsideTheRange(UINT message, LPARAM lParam) {
  return message < kFirstOwnMessage || message > kLastOwnMessage || lParam == Token();
}

bool PostOwnMessage(HWND window, UINT message, WPARAM number) {
  return PostMessageW(window, message, number, Token()) != FALSE;
}

}  // namespace vandrel::ui
