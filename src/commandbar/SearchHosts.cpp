#include "commandbar/SearchHosts.h"

#include "commandbar/RegistryLayout.h"
#include "commandbar/SettingSource.h"

namespace vandrel {

SearchHosts ReadSearchHosts(Registry& registry) {
  SearchHosts hosts;
  ReadSettingIfSet(registry, registry_layout::kGoogleHostValue, hosts.google);
  ReadSettingIfSet(registry, registry_layout::kYahooHostValue, hosts.yahoo);
  return hosts;
}

}  // namespace vandrel
