#pragma once
// What the launch popup says, once, to a screen reader as it shows: the picture tells a sighted user what
// was opened, these words tell everyone else.

#include <string>
#include <string_view>

namespace vandrel {

enum class PopupContent { WebAddress, GoogleSearch, YahooSearch, Imported, OpenedTarget };

// `target`: for an opened target, its path or address; its last part is named.
std::string PopupAnnouncement(PopupContent content, std::string_view target = {});

}  // namespace vandrel
