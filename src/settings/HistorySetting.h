#pragma once
// Whether the bar keeps the lines entered: the setting "VandrelHistory" under
// HKEY_CURRENT_USER\SOFTWARE\Vandrel, "0" to keep none. Read, never written.

#include "platform/ports/Registry.h"

namespace vandrel {

bool ReadHistorySetting(Registry& registry);

}  // namespace vandrel
