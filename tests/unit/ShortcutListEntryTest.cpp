#include <gtest/gtest.h>

#include "panel/ShortcutListEntry.h"

namespace vandrel::panel {
namespace {

TEST(ShortcutListEntry, HeightGrowsWithTheLines) {
  EXPECT_EQ(EntryHeight("C:\\a.exe", 14), 22);
  EXPECT_EQ(EntryHeight("C:\\a.exe\rcommands: a", 14), 36);
  EXPECT_EQ(EntryHeight("C:\\a.exe\rparams: -x\rcommands: a, b,\rc", 14), 64);
}

TEST(ShortcutListEntry, TitleAndIconFollowWhatThePathNames) {
  const struct {
    const char* text;
    PathKind kind;
    const char* title;
    int points;
    bool dimmed;
    EntryIcon icon;
  } kCases[] = {
      {"C:\\Windows\rcommands: w", PathKind::Folder, "C:\\Windows", 12, false, EntryIcon::Associated},
      {"C:\\Windows\\notepad.exe\rcommands: np", PathKind::File, "notepad.exe", 12, false,
       EntryIcon::Associated},
      {"  C:\\x\\spaced name.txt \rcommands: s", PathKind::File, "spaced name.txt", 12, false,
       EntryIcon::Associated},
      {"www.example.com\rcommands: ex", PathKind::OtherValid, "www.example.com", 12, false, EntryIcon::Html},
      {"HTTP://example.com/a/b\rcommands: ex", PathKind::OtherValid, "HTTP://example.com/a/b", 12, false,
       EntryIcon::Html},
      {"Q:\\\rcommands: q", PathKind::OtherValid, "Q:\\", 12, false, EntryIcon::NotExist},
      {"C:\\gone\\old.exe\rcommands: o", PathKind::Missing, "old.exe", 11, true, EntryIcon::NotExist},
  };
  for (const auto& c : kCases) {
    EntryLayout layout = LayOutEntry(c.text, c.kind, 14);
    EXPECT_EQ(layout.title.text, c.title) << c.text;
    EXPECT_EQ(layout.titlePoints, c.points) << c.text;
    EXPECT_EQ(layout.dimmed, c.dimmed) << c.text;
    EXPECT_EQ(layout.icon, c.icon) << c.text;
  }
}

TEST(ShortcutListEntry, DetailLinesFollowTheTitle) {
  EntryLayout layout = LayOutEntry("C:\\a.exe\rparams:  -x \rcommands: a, b,\r c", PathKind::File, 14);
  ASSERT_EQ(layout.details.size(), 3u);
  const std::pair<const char*, int> expected[] = {{"params:  -x", 20}, {"commands: a, b,", 34}, {"c", 48}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(layout.details[i].text, expected[i].first);
    EXPECT_EQ(layout.details[i].y, expected[i].second);
  }
}

}  // namespace
}  // namespace vandrel::panel
