#include "panel/HelpText.h"

#include <array>

namespace vandrel {

namespace {

using namespace std::string_view_literals;

constexpr std::array kLines = {
    "****SYSTEM COMMANDS****"sv,
    ""sv,
    "  Help (this page)"sv,
    "      \\help"sv,
    "      \\hlp"sv,
    "      \\h"sv,
    "      \\?"sv,
    ""sv,
    "  Check for updates"sv,
    "      \\update"sv,
    "      \\u"sv,
    ""sv,
    "  Add commands"sv,
    "      \\add"sv,
    "      \\a"sv,
    ""sv,
    "  Edit commands"sv,
    "      \\edit"sv,
    "      \\e"sv,
    ""sv,
    "  Notes"sv,
    "      \\notes"sv,
    "      \\n"sv,
    ""sv,
    "  Computer Info"sv,
    "      \\info"sv,
    "      \\i"sv,
    ""sv,
    "  Windows Control Panel"sv,
    "      \\control panel"sv,
    "      \\c"sv,
    ""sv,
    "  Run on startup (default)"sv,
    "      \\+"sv,
    ""sv,
    "  Don't run on startup"sv,
    "      \\-"sv,
    ""sv,
    "  Set HotKey"sv,
    "      \\k [ctrl, alt, shift, key]"sv,
    "      \\key [ctrl, alt, shift, key]"sv,
    "      EXAMPLE: To register new HotKey type \\k ctrl+alt+r"sv,
    ""sv,
    "  System shutdown"sv,
    "      \\turnoff optional[time(sec)]"sv,
    "      \\shutdown optional[time(sec)]"sv,
    "      \\t optional[time(sec)]"sv,
    "      \\s optional[time(sec)]"sv,
    "      EXAMPLE: To shutdown after 2min type \\s 120"sv,
    ""sv,
    "  System restart"sv,
    "      \\restart optional[time(sec)]"sv,
    "      \\reboot optional[time(sec)]"sv,
    "      \\r optional[time(sec)]"sv,
    ""sv,
    "  Log Off"sv,
    "      \\log off"sv,
    "      \\logoff"sv,
    "      \\log out"sv,
    "      \\logout"sv,
    "      \\l"sv,
    "  About Vandel"sv,
    "      \\about"sv,
    "      \\"sv,
    ""sv,
    "  Exit application"sv,
    "      \\exit"sv,
    "      \\x"sv,
    ""sv,
    "****WEB SEARCH COMMANDS****"sv,
    ""sv,
    "    For Google web search in default Web Browser type:"sv,
    "      g yourkeyword"sv,
    ""sv,
    "    For Yahoo web search in default Web Browser type:"sv,
    "      y yourkeyword"sv,
};

}  // namespace

std::span<const std::string_view> HelpTextLines() { return kLines; }

}  // namespace vandrel
