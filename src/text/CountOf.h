#pragma once
// A number with its noun: "1 group", "12 groups".

#include <cstddef>
#include <string>
#include <string_view>

namespace vandrel {

inline std::string CountOf(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace vandrel
