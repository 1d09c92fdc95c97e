#pragma once
// The list of built-in commands that the help page shows, one text per memo line.

#include <span>
#include <string_view>

namespace vandrel {

std::span<const std::string_view> HelpTextLines();

}  // namespace vandrel
