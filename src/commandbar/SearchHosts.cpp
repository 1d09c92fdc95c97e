#include "commandbar/SearchHosts.h"

#include "commandbar/RegistryLayout.h"

namespace vandrel {
namespace {

void ReadHost(Registry& registry, std::string_view valueName, std::string& host) {
  std::optional<std::string> stored = registry.readString(registry_layout::kSettingsKey, valueName);
  if (stored && !stored->empty()) host = *stored;
}

}  // namespace

SearchHosts ReadSearchHosts(Registry& registry) {
  SearchHosts hosts;
  ReadHost(registry, registry_layout::kGoogleHostValue, hosts.google);
  ReadHost(registry, registry_layout::kYahooHostValue, hosts.yahoo);
  return hosts;
}

}  // namespace vandrel
