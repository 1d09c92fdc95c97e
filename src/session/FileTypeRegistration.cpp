#include "session/FileTypeRegistration.h"

#include "settings/RegistryLayout.h"

namespace vandrel {

void RegisterFileType(Registry& registry, ShellNotifications& shell, const std::string& extension,
                      const std::string& typeName, const std::string& description,
                      const std::string& programPath, int iconIndex, bool notifyShell) {
  const std::string classes = std::string(registry_layout::kClassesKey) + "\\";
  const std::string type = classes + typeName;
  registry.writeString(classes + extension, "", typeName, true);
  registry.writeString(type, "", description, true);
  registry.writeString(type + "\\DefaultIcon", "", programPath + "," + std::to_string(iconIndex), true);
  registry.writeString(type + "\\Shell\\Open", "", "&Open", true);
  registry.writeString(type + "\\Shell\\Open\\Command", "", "\"" + programPath + "\" \"%1\"", true);
  if (notifyShell) shell.associationsChanged();
}

}  // namespace vandrel
