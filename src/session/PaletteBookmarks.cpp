// PowerToys Command Palette's bookmarks (its bookmarks.json).
#include "commandbar/AddressEncoding.h"
#include "commandbar/Placeholders.h"
#include "session/LauncherFormats.h"
#include "session/LauncherJsonFields.h"
#include "session/LauncherPlaceholders.h"

namespace vandrel {

std::optional<LauncherFileContent> ReadPaletteBookmarks(const nlohmann::json& document) {
  const nlohmann::json* list = ListField(document, "Data");
  if (!list) return std::nullopt;
  LauncherEntries entries("PowerToys Command Palette's bookmarks");
  for (const nlohmann::json& bookmark : *list) {
    const std::optional<std::string> name = TextField(bookmark, "Name");
    const std::optional<std::string> target = TextField(bookmark, "Bookmark");
    if (!name) {
      entries.skip(target.value_or(""), "it has no name");
      continue;
    }
    if (!target) {
      entries.skip(*name, "it has no address or path");
      continue;
    }
    std::string why;
    const std::optional<std::string> filled = FromNamedPlaceholders(*target, why);
    if (!filled) {
      entries.skip(*name, why);
      continue;
    }
    if (HasAddressScheme(*filled)) {
      entries.add(*name, *filled, "");
      continue;
    }
    // A path alone, blanks and all, unless it is quoted or takes what is typed: then a program and
    // its arguments.
    if (filled->starts_with('"') || HoldsPlaceholder(*filled)) {
      ProgramAndArguments split = SplitProgram(*filled);
      if (HoldsPlaceholder(split.program)) {
        entries.skip(*name,
                     "its path holds a placeholder, which the bar fills only in an address or in parameters");
        continue;
      }
      entries.add(*name, std::move(split.program), std::move(split.arguments));
      continue;
    }
    entries.add(*name, *filled, "");
  }
  return entries.take();
}

}  // namespace vandrel
