#pragma once
// The names sync engines give the copy of a file they could not reconcile (both machines changed it while
// apart): the engine keeps one version under the file's own name and renames the other. The forms, one
// per engine, as each engine documents them, for a file "stem.ext" (commands.xml, notes.txt); names are
// compared ignoring the case of A to Z, as Windows does:
// - Syncthing:         stem.sync-conflict-YYYYMMDD-HHMMSS-DEVICE.ext (DEVICE: the short device id)
// - Dropbox:           stem (Name's conflicted copy YYYY-MM-DD).ext, also with " (1)" and such inside
// - Nextcloud/ownCloud: stem (conflicted copy YYYY-MM-DD HHMMSS).ext, and the older stem_conflict-
//                      YYYYMMDD-HHMMSS.ext
// - OneDrive:          stem-COMPUTERNAME.ext (COMPUTERNAME: a NetBIOS name, 1 to 15 letters, digits or -)
// - Resilio:           stem.Conflict.ext, stem.ConflictN.ext, stem.Conflict N.ext, repeated .Conflict

#include <optional>
#include <string_view>

namespace vandrel::store {

// The engine whose conflict copy of `fileName` (such as "commands.xml") `candidate` is; nothing when it
// is none, or is the file itself.
std::optional<std::string_view> ConflictCopyEngine(std::string_view candidate, std::string_view fileName);

}  // namespace vandrel::store
