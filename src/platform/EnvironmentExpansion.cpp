#include "platform/EnvironmentExpansion.h"

#include <optional>

namespace vandrel {

std::string ExpandEnvironmentVariables(std::string_view text, Environment& environment) {
  std::string expanded;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('%', i);
    const std::size_t close = open == std::string_view::npos ? open : text.find('%', open + 1);
    if (close == std::string_view::npos) break;
    expanded += text.substr(i, open - i);
    const std::optional<std::string> value =
        close > open + 1 ? environment.variable(std::string(text.substr(open + 1, close - open - 1)))
                         : std::nullopt;
    // Not a variable: kept whole, its closing "%" opening nothing (as the system's own expansion does).
    expanded += value ? std::string_view(*value) : text.substr(open, close - open + 1);
    i = close + 1;
  }
  expanded += text.substr(i);
  return expanded;
}

}  // namespace vandrel
