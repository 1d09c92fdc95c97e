#include "commandbar/ShutdownDelay.h"

#include <algorithm>
#include <limits>

#include "platform/Error.h"

namespace vandrel {

std::int32_t ReadShutdownDelay(const std::string& line) {
  const std::size_t space = line.find(' ');
  const std::string text = space == std::string::npos ? line : line.substr(space + 1);
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  std::int64_t value = 0;
  for (char digit : text) {
    value = value * 10 + (digit - '0');
    if (value > std::numeric_limits<std::int32_t>::max())
      throw Error("'" + text + "' is not a valid integer value");
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace vandrel
