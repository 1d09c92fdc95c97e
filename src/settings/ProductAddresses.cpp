#include "settings/ProductAddresses.h"

#include "settings/RegistryLayout.h"
#include "settings/SettingSource.h"

namespace vandrel {

ProductAddresses ReadProductAddresses(Registry& registry) {
  ProductAddresses addresses;
  ReadSettingIfSet(registry, registry_layout::kUpdateUrlValue, addresses.updateUrl);
  ReadSettingIfSet(registry, registry_layout::kWebHostValue, addresses.webHost);
  return addresses;
}

}  // namespace vandrel
