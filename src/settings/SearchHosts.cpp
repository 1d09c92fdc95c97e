#include "settings/SearchHosts.h"

#include "settings/RegistryLayout.h"
#include "settings/SettingSource.h"

namespace vandrel {

SearchHosts ReadSearchHosts(Registry& registry) {
  SearchHosts hosts;
  ReadSettingIfSet(registry, registry_layout::kGoogleHostValue, hosts.google);
  ReadSettingIfSet(registry, registry_layout::kYahooHostValue, hosts.yahoo);
  return hosts;
}

}  // namespace vandrel
