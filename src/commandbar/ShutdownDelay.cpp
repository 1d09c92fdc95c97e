#include "commandbar/ShutdownDelay.h"

#include <algorithm>
#include <limits>

#include "platform/Error.h"

namespace vandrel {

std::int32_t ReadShutdownDelay(const std::string& delayText) {
  if (delayText.empty() ||
      !std::all_of(delayText.begin(), delayText.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  std::int64_t value = 0;
  for (char digit : delayText) {
    value = value * 10 + (digit - '0');
    if (value > std::numeric_limits<std::int32_t>::max())
      throw Error("'" + delayText + "' is not a valid integer value");
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace vandrel
