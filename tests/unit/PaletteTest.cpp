#include <gtest/gtest.h>

#include "platform/Palette.h"

namespace vandrel {
namespace {

using R = ColourRole;
using S = SystemColour;

// Each system colour a value of its own, so that a colour read back names the one it came from.
constexpr SystemColours kScheme{MakeRgb(0, 0, 1), MakeRgb(0, 0, 2), MakeRgb(0, 0, 3),
                                MakeRgb(0, 0, 4), MakeRgb(0, 0, 5), MakeRgb(0, 0, 6)};

TEST(PaletteTest, EachRoleHasItsOwnColourAndASystemColourInHighContrast) {
  struct Case {
    ColourRole role;
    Rgb own;
    SystemColour system;
  } const cases[] = {
      {R::WindowBackground, 0x333333, S::ButtonFace},
      {R::TitleStrip, 0x232323, S::ButtonFace},
      {R::Box, 0x424242, S::Window},
      {R::BoxText, 0xE6E6E6, S::WindowText},
      {R::Silver, 0xC0C0C0, S::WindowText},
      {R::White, 0xFFFFFF, S::WindowText},
      {R::CaptionGrey, 0x808080, S::WindowText},
      {R::BoundWord, 0x8080FF, S::GrayText},
      {R::FreeWord, 0xFF9C00, S::WindowText},
      {R::Selection, 0x5B5B5B, S::Highlight},
      {R::SelectionText, 0xFFFFFF, S::HighlightText},
      {R::DimmedText, 0x858585, S::GrayText},
      {R::PictureBackground, 0xFFFFFF, S::Window},
      {R::Outline, 0x000000, S::WindowText},
      {R::AboutText, 0xD6D6D6, S::WindowText},
      {R::VersionText, 0xA0A0A0, S::GrayText},
  };
  const Palette own, highContrast(true, kScheme);
  for (const Case& c : cases) {
    const int role = static_cast<int>(c.role);
    EXPECT_EQ(own.colour(c.role), c.own) << role;
    EXPECT_EQ(Palette(false, kScheme).colour(c.role), c.own)
        << role << ": the system's colours unused while off";
    EXPECT_EQ(highContrast.colour(c.role), kScheme[static_cast<int>(c.system)]) << role;
  }
}

TEST(PaletteTest, SelectedTextTakesTheHighlightTextOnlyInHighContrast) {
  for (ColourRole text : {R::White, R::Silver, R::BoxText, R::BoundWord}) {
    EXPECT_EQ(Palette().onSelection(text), text);
    EXPECT_EQ(Palette(true, kScheme).onSelection(text), R::SelectionText);
  }
}

TEST(PaletteTest, HighContrastIsReadFromTheSystemWhereItKeepsTheSettingElseFromTheStoredFlags) {
  const std::uint32_t available = kHighContrastAvailable, on = kHighContrastAvailable | kHighContrastOn;
  struct Case {
    std::optional<std::uint32_t> system;
    std::optional<std::string> stored;
    bool expected;
  } const cases[] = {
      {on, std::nullopt, true},
      {available, std::nullopt, false},
      {available | 0x7C, "127", false},  // the system's answer wins over a stale stored value
      {on | 0x7C, "126", true},
      {0u, "127", true},  // a system without the setting: the stored flags
      {0u, "126", false},
      {std::nullopt, "1", true},
      {std::nullopt, std::nullopt, false},
      {0u, "", false},
      {0u, "12x", false},
      {0u, "-1", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HighContrastIsOn(c.system, c.stored), c.expected)
        << (c.system ? std::to_string(*c.system) : "none") << " / " << c.stored.value_or("none");
}

}  // namespace
}  // namespace vandrel
