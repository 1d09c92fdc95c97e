#include <gtest/gtest.h>

#include "panel/ShortcutEntryName.h"

namespace vandrel::panel {
namespace {

TEST(ShortcutEntryName, ReadsTheTitleThenTheDetailLinesWithWrappedWordsAsOneRun) {
  const struct {
    const char* text;
    PathKind kind;
    const char* name;
  } cases[] = {
      {"C:\\Windows\\notepad.exe\rcommands: np", PathKind::File, "notepad.exe, commands: np"},
      {"C:\\Windows\rcommands: w", PathKind::Folder, "C:\\Windows, commands: w"},
      {"C:\\gone\\old.exe\rcommands: o", PathKind::Missing, "old.exe, commands: o"},
      {"C:\\a.exe\rparams: -x\rcommands: a, b,\rc, d,\re", PathKind::File,
       "a.exe, params: -x, commands: a, b, c, d, e"},
      {"www.example.com", PathKind::OtherValid, "www.example.com"},
      {"  C:\\x\\spaced name.txt \r  commands: s ", PathKind::File, "spaced name.txt, commands: s"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortcutEntryName(c.text, c.kind), c.name) << c.text;
}

}  // namespace
}  // namespace vandrel::panel
