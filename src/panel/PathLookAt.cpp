#include "panel/PathLookAt.h"

#include "panel/ShortcutList.h"
#include "platform/EnvironmentExpansion.h"

namespace vandrel::panel {

PathProbes::LookAt PathLookAt(PathLookPorts ports) {
  return [ports = std::move(ports)](const std::string& path) {
    PathLook look{KindOfPath(*ports.files, *ports.environment, path)};
    if ((look.kind == PathKind::Folder || look.kind == PathKind::File) && ports.pictureOf)
      look.picture = ports.pictureOf(ExpandEnvironmentVariables(path, *ports.environment));
    return look;
  };
}

}  // namespace vandrel::panel
