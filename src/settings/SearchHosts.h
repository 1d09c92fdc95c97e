#pragma once
// The host names of the two web searches: settings under HKEY_CURRENT_USER\SOFTWARE\Vandrel
// ("VandrelGoogleHost", "VandrelYahooHost"), the public hosts when a value is missing or empty.

#include <string>

#include "platform/ports/Registry.h"

namespace vandrel {

struct SearchHosts {
  std::string google = "www.google.com";
  std::string yahoo = "search.yahoo.com";
};

// Reads the settings; nothing is written.
SearchHosts ReadSearchHosts(Registry& registry);

}  // namespace vandrel
