#include "commandbar/SettingsCommands.h"

#include "settings/RegistryLayout.h"

namespace vandrel {

// The system reads the value as a command line: unquoted, "C:\Program Files\..." would run C:\Program.exe
// when there is one.
void RunAtLogon(Registry& registry, const std::string& programPath) {
  const bool quoted = programPath.find(' ') != std::string::npos;
  registry.writeString(registry_layout::kRunKey, registry_layout::kRunValue,
                       quoted ? '"' + programPath + '"' : programPath, false);
}

void StopRunAtLogon(Registry& registry) {
  registry.deleteValue(registry_layout::kRunKey, registry_layout::kRunValue);
}

void SetHotKeyFromText(const std::string& hotKeyText, Registry& registry, KeyNames& names, BarHotKey& bar) {
  bar.switchHotKeyOff();
  registry.writeString(registry_layout::kSettingsKey, registry_layout::kHotKeyValue, hotKeyText, true);
  bar.setHotKey(HotKeyFromText(hotKeyText, names));
}

}  // namespace vandrel
