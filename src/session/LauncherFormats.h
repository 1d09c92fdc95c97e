#pragma once
// The readers of each launcher's file, for ReadLauncherFile (LauncherFile.h). A JSON reader is given the
// parsed document and says whether it is its format; an INI reader the values.

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "session/LauncherFile.h"
#include "text/IniText.h"

namespace vandrel {

// {"SearchSources": [{"Title", "ActionKeyword", "Url" with {q}, "Enabled"}, ...]}, or the older
// "WebSearches" list of the same entries.
std::optional<LauncherFileContent> ReadWebSearches(const nlohmann::json& document);
// {"Data": [{"Name", "Bookmark" with {placeholders}}, ...]}
std::optional<LauncherFileContent> ReadPaletteBookmarks(const nlohmann::json& document);
// [cmd/NAME] sections with "cmd = program arguments", {{*}} and {{1}} to {{9}} in them.
std::optional<LauncherFileContent> ReadKeypirinhaCommands(const std::vector<IniValue>& values);
// [runner] with "cmds\N\name", "cmds\N\file" and "cmds\N\args" ($$ for what is typed), as Qt writes an
// array of settings.
std::optional<LauncherFileContent> ReadLaunchyRunners(const std::vector<IniValue>& values);

}  // namespace vandrel
