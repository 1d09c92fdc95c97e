#include "session/LauncherFilesFolder.h"

namespace vandrel {
namespace {

struct Place {
  bool local;  // under the local application-data folder, otherwise the roaming one
  const char* folder;
};

// In the order the dialog prefers them.
constexpr Place kPlaces[] = {
    {false, "\\FlowLauncher\\Settings\\Plugins\\Flow.Launcher.Plugin.WebSearch"},
    {true, "\\Packages\\Microsoft.CommandPalette_8wekyb3d8bbwe\\LocalState"},
    {true, "\\Microsoft.CmdPal"},
    {false, "\\Keypirinha\\User"},
    {false, "\\Launchy"},
    {false, "\\Wox\\Settings\\Plugins\\Wox.Plugin.WebSearch"},
};

}  // namespace

std::string LauncherFilesFolder(KnownFolders& folders, FileSystem& files) {
  const std::string roaming = folders.roamingAppData();
  const std::string local = folders.localAppData();
  for (const Place& place : kPlaces) {
    const std::string& base = place.local ? local : roaming;
    if (base.empty()) continue;
    const std::string folder = base + place.folder;
    if (files.folderExists(folder)) return folder;
  }
  return {};
}

}  // namespace vandrel
