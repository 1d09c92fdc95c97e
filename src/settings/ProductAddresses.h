#pragma once
// Where the update check asks and where the about box's link leads: settings under
// HKEY_CURRENT_USER\SOFTWARE\Vandrel ("VandrelUpdateUrl", the whole address of the update script;
// "VandrelWebHost", the web site's host), these defaults when a value is missing or empty.

#include <string>

#include "platform/ports/Registry.h"

namespace vandrel {

struct ProductAddresses {
  // https: the answer decides which page the browser opens.
  std::string updateUrl = "https://www.vandrel.example/vandrel/update.php";
  std::string webHost = "www.vandrel.example";

  // "http://" + host + "/vandrel/".
  std::string webPage() const { return "http://" + webHost + "/vandrel/"; }
  // The link's text: the page without "http://" and the final slash.
  std::string webPageText() const { return webHost + "/vandrel"; }
};

// Reads the settings; nothing is written.
ProductAddresses ReadProductAddresses(Registry& registry);

}  // namespace vandrel
