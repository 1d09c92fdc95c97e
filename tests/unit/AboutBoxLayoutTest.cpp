#include <gtest/gtest.h>

#include "popups/AboutBoxLayout.h"

namespace vandrel {
namespace {

TEST(AboutBoxLayout, EachPointBelongsToALabelOrThePicture) {
  const AboutBoxLayout layout(150, 16);
  const struct {
    int x, y;
    AboutPart part;
  } cases[] = {
      {16, 368, AboutPart::Label2},  {165, 383, AboutPart::Label2}, {166, 383, AboutPart::Image1},
      {15, 370, AboutPart::Image1},  {20, 384, AboutPart::Image1},  {188, 313, AboutPart::Label4},
      {316, 336, AboutPart::Label4}, {317, 320, AboutPart::Image1}, {250, 337, AboutPart::Image1},
      {0, 0, AboutPart::Image1},     {499, 399, AboutPart::Image1},
  };
  for (const auto& c : cases) EXPECT_EQ(layout.partAt(c.x, c.y), c.part) << "(" << c.x << ", " << c.y << ")";
}

}  // namespace
}  // namespace vandrel
