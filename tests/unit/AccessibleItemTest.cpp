#include <gtest/gtest.h>

#include "platform/AccessibleItem.h"

namespace vandrel {
namespace {

TEST(AccessibleItem, ButtonsAreNamedByTheirCaptionAndSymbolsByWhatTheyDo) {
  const struct {
    const char* caption;
    const char* name;
  } cases[] = {
      {"save", "save"},
      {"Check for updates...", "Check for updates..."},
      {"x", "Close"},
      {"+", "Add a command word"},
      {"-", "Remove this command word"},
      {"\xE2\x86\x94", "Wider or narrower"},
      {"xx", "xx"},  // only a caption that is the symbol alone
  };
  for (const auto& c : cases) {
    const AccessibleItem item = ButtonItem(c.caption);
    EXPECT_EQ(item.name, c.name) << c.caption;
    EXPECT_EQ(item.role, AccessibleRole::PushButton);
    EXPECT_EQ(item.defaultAction(), "Press");
  }
}

TEST(AccessibleItem, TheDefaultActionFollowsTheRoleAndState) {
  const struct {
    AccessibleItem item;
    const char* action;
  } cases[] = {
      {{.role = AccessibleRole::Link}, "Jump"},
      {{.role = AccessibleRole::CheckButton}, "Check"},
      {{.role = AccessibleRole::CheckButton, .checked = true}, "Uncheck"},
      {ListEntryItem("a", false), "Select"},
      {NameValueRowItem("a", "b", false, false), ""},  // a report that takes no input
      {{.role = AccessibleRole::EditableText}, ""},
      {{.role = AccessibleRole::Graphic}, ""},
      {{.role = AccessibleRole::Alert}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.item.defaultAction(), c.action) << static_cast<int>(c.item.role);
}

TEST(AccessibleItem, RowsReadTheirLabelWithoutIndentOrColonAndTheirValue) {
  const struct {
    const char* label;
    const char* name;
  } cases[] = {
      {"   Computer name : ", "Computer name"},
      {"   BIOS Name: ", "BIOS Name"},
      {"CPU", "CPU"},
      {"", "blank"},
      {"  : ", "blank"},
  };
  for (const auto& c : cases) {
    const AccessibleItem row = NameValueRowItem(c.label, "DESK-7", true, true);
    EXPECT_EQ(row.name, c.name) << '"' << c.label << '"';
    EXPECT_EQ(row.value, "DESK-7");
    EXPECT_EQ(row.role, AccessibleRole::ListItem);
  }
  EXPECT_TRUE(NameValueRowItem("a", "", true, true).selected);
  EXPECT_FALSE(NameValueRowItem("a", "", false, true).selected) << "what cannot be selected is not";
}

}  // namespace
}  // namespace vandrel
