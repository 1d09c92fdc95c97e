#include "settings/HistorySetting.h"

#include "settings/RegistryLayout.h"

namespace vandrel {

bool ReadHistorySetting(Registry& registry) {
  return registry.readString(registry_layout::kSettingsKey, registry_layout::kHistoryValue) != "0";
}

}  // namespace vandrel
