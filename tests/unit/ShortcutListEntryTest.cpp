#include <gtest/gtest.h>

#include "panel/ShortcutListEntry.h"

namespace vandrel::panel {
namespace {

TEST(ShortcutListEntry, HeightGrowsWithTheLinesAndTheGapsWithTheScale) {
  // Lines 14 high at 96 dpi, 21 at 144; the gaps 6 and 2 become 9 and 3.
  struct Case {
    const char* text;
    int dpi, lineHeight, expected;
  } const cases[] = {
      {"C:\\a.exe", 96, 14, 22},
      {"C:\\a.exe\rcommands: a", 96, 14, 36},
      {"C:\\a.exe\rparams: -x\rcommands: a, b,\rc", 96, 14, 64},
      {"C:\\a.exe", 144, 21, 33},
      {"C:\\a.exe\rparams: -x\rcommands: a, b,\rc", 144, 21, 96},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EntryHeight(c.text, c.lineHeight, DisplayScale(c.dpi)), c.expected) << c.text << " " << c.dpi;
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
      {"https://example.com\rcommands: ex", PathKind::OtherValid, "https://example.com", 12, false,
       EntryIcon::Html},
      {"Q:\\\rcommands: q", PathKind::OtherValid, "Q:\\", 12, false, EntryIcon::NotExist},
      {"C:\\gone\\old.exe\rcommands: o", PathKind::Missing, "old.exe", 11, true, EntryIcon::NotExist},
      {"C:\\later\\new.exe\rcommands: n", PathKind::Pending, "new.exe", 12, false, EntryIcon::None},
  };
  for (const auto& c : kCases) {
    EntryLayout layout = LayOutEntry(c.text, c.kind, 14, DisplayScale());
    EXPECT_EQ(layout.title.text, c.title) << c.text;
    EXPECT_EQ(layout.titlePoints, c.points) << c.text;
    EXPECT_EQ(layout.dimmed, c.dimmed) << c.text;
    EXPECT_EQ(layout.icon, c.icon) << c.text;
  }
}

TEST(ShortcutListEntry, DetailLinesIconAndTextFollowTheTitleAtTheScale) {
  struct Case {
    int dpi, lineHeight;
    int y[3];
    int textLeft, iconSize;
  } const cases[] = {{96, 14, {20, 34, 48}, 35, 32}, {144, 21, {30, 51, 72}, 53, 48}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    EntryLayout layout = LayOutEntry("C:\\a.exe\rparams:  -x \rcommands: a, b,\r c", PathKind::File,
                                     c.lineHeight, DisplayScale(c.dpi));
    ASSERT_EQ(layout.details.size(), 3u);
    const char* expected[] = {"params:  -x", "commands: a, b,", "c"};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(layout.details[i].text, expected[i]);
      EXPECT_EQ(layout.details[i].y, c.y[i]);
    }
    EXPECT_EQ(layout.textLeft, c.textLeft);
    EXPECT_EQ(layout.iconSize, c.iconSize);
    // The icon's right edge stays left of the text.
    EXPECT_LT(layout.iconSize, layout.textLeft);
  }
}

}  // namespace
}  // namespace vandrel::panel
