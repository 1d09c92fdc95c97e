#pragma once
// Other launchers' placeholders written as the bar's (Placeholders.h): Flow Launcher's {q}, Keypirinha's
// {{*}} and {{1}}, Launchy's $$, the Command Palette's named {name}. Nothing when the text holds one the
// bar has no equivalent for, or holds what the bar would fill though the launcher did not ({*}, {1},
// {clipboard} as plain text); `why` then says which.

#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

std::optional<std::string> FromQueryPlaceholder(std::string_view text, std::string& why);
std::optional<std::string> FromDoubleBracePlaceholders(std::string_view text, std::string& why);
std::optional<std::string> FromDollarPlaceholders(std::string_view text, std::string& why);
// One name, however often it stands, becomes {*}; several become {1} to {9} in the order they first
// stand, each name keeping its number.
std::optional<std::string> FromNamedPlaceholders(std::string_view text, std::string& why);

}  // namespace vandrel
