#include "popups/PopupAnnouncement.h"

namespace vandrel {

std::string PopupAnnouncement(PopupContent content, std::string_view target) {
  switch (content) {
    case PopupContent::WebAddress:
      return "Opening web address";
    case PopupContent::GoogleSearch:
      return "Searching with Google";
    case PopupContent::YahooSearch:
      return "Searching with Yahoo";
    case PopupContent::Imported:
      return "Shortcuts imported";
    case PopupContent::OpenedTarget:
      break;
  }
  // A folder given with its closing backslash is named by the part before it.
  while (target.size() > 1 && (target.back() == '\\' || target.back() == '/')) target.remove_suffix(1);
  const size_t separator = target.find_last_of("\\/");
  const std::string_view name = separator == std::string_view::npos ? target : target.substr(separator + 1);
  return name.empty() ? "Opening" : "Opening " + std::string(name);
}

}  // namespace vandrel
