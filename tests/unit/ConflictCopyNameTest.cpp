// The conflict copies each sync engine makes of the data folder's files are told apart from the files
// themselves and from names of the user's own.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "store/ConflictCopyName.h"

namespace vandrel::store {
namespace {

TEST(ConflictCopyName, EachEnginesFormIsKnownAndNothingElse) {
  const struct {
    const char* candidate;
    const char* fileName;
    std::optional<std::string> engine;
  } cases[] = {
      {"commands.sync-conflict-20270104-153012-ABCDEF7.xml", "commands.xml", "Syncthing"},
      {"notes.sync-conflict-20270104-153012-ABCDEF7.txt", "notes.txt", "Syncthing"},
      {"commands (Anna's conflicted copy 2027-01-04).xml", "commands.xml", "Dropbox"},
      {"commands (DESKTOP-1's conflicted copy 2027-01-04 (1)).xml", "commands.xml", "Dropbox"},
      {"notes (conflicted copy 2027-01-04 153012).txt", "notes.txt", "Nextcloud"},
      {"commands_conflict-20270104-153012.xml", "commands.xml", "Nextcloud"},
      {"commands-LAPTOP.xml", "commands.xml", "OneDrive"},
      {"Notes-DESKTOP-7Q2.TXT", "notes.txt", "OneDrive"},
      {"commands.Conflict.xml", "commands.xml", "Resilio"},
      {"commands.Conflict2.xml", "commands.xml", "Resilio"},
      {"commands.Conflict 3.xml", "commands.xml", "Resilio"},
      {"commands.Conflict.Conflict.xml", "commands.xml", "Resilio"},
      // The file itself, its own files and names close to the forms.
      {"commands.xml", "commands.xml", std::nullopt},
      {"commands.xml.bak", "commands.xml", std::nullopt},
      {"commands.xml.0123456789abcdef.tmp", "commands.xml", std::nullopt},
      {"commands.sync-conflict-20270104-153012-ABCDEF7.xml", "notes.txt", std::nullopt},
      {"commands.sync-conflict-2027014-153012-ABCDEF7.xml", "commands.xml", std::nullopt},
      {"commands.sync-conflict-20270104-153012-.xml", "commands.xml", std::nullopt},
      {"commands (copy).xml", "commands.xml", std::nullopt},
      {"commands-.xml", "commands.xml", std::nullopt},
      {"commands-A-NAME-FAR-TOO-LONG.xml", "commands.xml", std::nullopt},
      {"commands-old copy.xml", "commands.xml", std::nullopt},
      {"commands.Conflicts.xml", "commands.xml", std::nullopt},
      {"commands.sync-conflict-20270104-153012-ABCDEF7.txt", "commands.xml", std::nullopt},
      {"mycommands-LAPTOP.xml", "commands.xml", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<std::string_view> found = ConflictCopyEngine(c.candidate, c.fileName);
    EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.engine) << c.candidate;
  }
}

}  // namespace
}  // namespace vandrel::store
