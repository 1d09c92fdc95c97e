#pragma once
// Settings that the program reads and never writes.

#include <string>
#include <string_view>

#include "platform/ports/Registry.h"

namespace vandrel {

// `setting` takes the value under HKEY_CURRENT_USER\SOFTWARE\Vandrel when it is there and not empty.
void ReadSettingIfSet(Registry& registry, std::string_view valueName, std::string& setting);

}  // namespace vandrel
