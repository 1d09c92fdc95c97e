#include "commandbar/SettingsCommands.h"

#include "commandbar/RegistryLayout.h"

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

void SetHotKeyFromLine(const std::string& line, Registry& registry, KeyNames& names, BarHotKey& bar) {
  bar.switchHotKeyOff();
  // The interpreter hands over only lines beginning with "\k " or "\key ".
  size_t start = line.compare(0, 3, "\\k ") == 0 ? 3 : 5;
  std::string text = line.size() > start ? line.substr(start) : std::string();
  registry.writeString(registry_layout::kSettingsKey, registry_layout::kHotKeyValue, text, true);
  bar.setHotKey(HotKeyFromText(text, names));
}

}  // namespace vandrel
