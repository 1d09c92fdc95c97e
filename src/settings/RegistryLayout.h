#pragma once
// Where the program keeps its settings, all below HKEY_CURRENT_USER.

#include <string_view>

namespace vandrel::registry_layout {

inline constexpr std::string_view kSettingsKey = "SOFTWARE\\Vandrel";
inline constexpr std::string_view kLocationValue = "VandrelLocation";
inline constexpr std::string_view kHotKeyValue = "VandrelHotKey";
inline constexpr std::string_view kGoogleHostValue = "VandrelGoogleHost";
inline constexpr std::string_view kYahooHostValue = "VandrelYahooHost";
inline constexpr std::string_view kUpdateUrlValue = "VandrelUpdateUrl";
inline constexpr std::string_view kWebHostValue = "VandrelWebHost";
inline constexpr std::string_view kDataFolderValue = "VandrelDataFolder";
inline constexpr std::string_view kHistoryValue = "VandrelHistory";
inline constexpr std::string_view kDefaultHotKey = "ctrl+alt+r";

inline constexpr std::string_view kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr std::string_view kRunValue = "Vandrel";

inline constexpr std::string_view kShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
inline constexpr std::string_view kAppDataValue = "AppData";

inline constexpr std::string_view kClassesKey = "Software\\Classes";

}  // namespace vandrel::registry_layout
