// Flow Launcher's web searches (its WebSearch plugin's Settings.json), and Wox's of the same shape.
#include "session/LauncherFormats.h"
#include "session/LauncherJsonFields.h"
#include "session/LauncherPlaceholders.h"

namespace vandrel {

std::optional<LauncherFileContent> ReadWebSearches(const nlohmann::json& document) {
  const nlohmann::json* list = ListField(document, "SearchSources");
  const bool flow = list != nullptr;
  if (!list) list = ListField(document, "WebSearches");
  if (!list) return std::nullopt;
  LauncherEntries entries(flow ? "Flow Launcher's web searches" : "Wox's web searches");
  for (const nlohmann::json& source : *list) {
    const std::string title = TextField(source, "Title").value_or("");
    const std::optional<std::string> keyword = TextField(source, "ActionKeyword");
    const std::string name = keyword.value_or(title);
    const std::optional<std::string> url = TextField(source, "Url");
    // As the launcher reads it: a source without the setting is not enabled.
    const nlohmann::json* enabled = FieldOf(source, "Enabled");
    if (!enabled || !enabled->is_boolean() || !enabled->get<bool>()) {
      entries.skip(name, "it is disabled");
      continue;
    }
    // "*" makes a search answer every line, which a word cannot.
    if (!keyword || *keyword == "*") {
      entries.skip(name, "it has no keyword");
      continue;
    }
    if (!url) {
      entries.skip(name, "it has no address");
      continue;
    }
    std::string why;
    std::optional<std::string> address = FromQueryPlaceholder(*url, why);
    if (!address) {
      entries.skip(name, why);
      continue;
    }
    entries.add(*keyword, std::move(*address), "");
  }
  return entries.take();
}

}  // namespace vandrel
