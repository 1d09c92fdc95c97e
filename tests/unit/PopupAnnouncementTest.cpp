#include <gtest/gtest.h>

#include "popups/PopupAnnouncement.h"

namespace vandrel {
namespace {

TEST(PopupAnnouncement, SaysWhatThePictureShows) {
  const struct {
    PopupContent content;
    const char* target;
    const char* said;
  } cases[] = {
      {PopupContent::WebAddress, "", "Opening web address"},
      {PopupContent::GoogleSearch, "", "Searching with Google"},
      {PopupContent::YahooSearch, "", "Searching with Yahoo"},
      {PopupContent::Imported, "", "Shortcuts imported"},
      {PopupContent::OpenedTarget, "C:\\Windows\\notepad.exe", "Opening notepad.exe"},
      {PopupContent::OpenedTarget, "C:\\Program Files\\", "Opening Program Files"},
      {PopupContent::OpenedTarget, "D:\\", "Opening D:"},
      {PopupContent::OpenedTarget, "notes.txt", "Opening notes.txt"},
      {PopupContent::OpenedTarget, "", "Opening"},
  };
  for (const auto& c : cases) EXPECT_EQ(PopupAnnouncement(c.content, c.target), c.said) << c.target;
}

}  // namespace
}  // namespace vandrel
