#pragma once
// How a command word is stored: without the characters of codes 0 to 32 at either end.

#include <string_view>

namespace vandrel::store {

std::string_view trimCommandWord(std::string_view word);

}  // namespace vandrel::store
