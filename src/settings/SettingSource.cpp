#include "settings/SettingSource.h"

#include "settings/RegistryLayout.h"

namespace vandrel {

void ReadSettingIfSet(Registry& registry, std::string_view valueName, std::string& setting) {
  std::optional<std::string> stored = registry.readString(registry_layout::kSettingsKey, valueName);
  if (stored && !stored->empty()) setting = *stored;
}

}  // namespace vandrel
