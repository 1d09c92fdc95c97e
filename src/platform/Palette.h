#pragma once
// Which colour each part of the windows is painted in: the program's own dark palette, or, while the
// system's high-contrast setting is on, the system's colours, so that the user's chosen scheme is what
// every window shows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vandrel {

// As the system keeps a colour: 0x00BBGGRR.
using Rgb = std::uint32_t;
constexpr Rgb MakeRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return red | (green << 8) | (blue << 16);
}

enum class ColourRole {
  WindowBackground,  // windows and pages
  TitleStrip,        // the panel's title strip, the grid's title row
  Box,               // the bar, boxes, lists, label buttons
  BoxText,
  Silver,             // the panel's font, the notes
  White,              // the bar's text, the first line of a list entry
  CaptionGrey,        // captions over boxes
  BoundWord,          // a command word already bound
  FreeWord,           // a command word still free
  Selection,          // a selected entry or row, a hovered label button
  SelectionText,      // text on it
  DimmedText,         // an entry whose target is missing
  PictureBackground,  // behind a target's icon in the launch popup
  Outline,            // the launch popup's frame
  AboutText,          // the about box's links
  VersionText,        // the about box's version line
};

// The system colours the high-contrast palette takes; in the order of SystemColours.
enum class SystemColour { Window, WindowText, Highlight, HighlightText, GrayText, ButtonFace };
using SystemColours = std::array<Rgb, 6>;

// Whether high contrast is on: the system's flags (SPI_GETHIGHCONTRAST) where the system keeps the setting
// (it says the feature is available); otherwise the flags the system stores in the registry, a decimal
// string, as a system without the setting (Wine) leaves them. Neither: off.
inline constexpr std::uint32_t kHighContrastOn = 0x1;         // HCF_HIGHCONTRASTON
inline constexpr std::uint32_t kHighContrastAvailable = 0x2;  // HCF_AVAILABLE
bool HighContrastIsOn(std::optional<std::uint32_t> systemFlags,
                      const std::optional<std::string>& storedFlags);

class Palette {
 public:
  Palette() = default;  // the program's own colours
  Palette(bool highContrast, const SystemColours& system) : highContrast_(highContrast), system_(system) {}

  bool highContrast() const { return highContrast_; }
  Rgb colour(ColourRole role) const;
  // The text role on a selected entry or a hovered button: its own in the program's palette, the
  // system's highlight text in high contrast.
  ColourRole onSelection(ColourRole text) const { return highContrast_ ? ColourRole::SelectionText : text; }

 private:
  bool highContrast_ = false;
  SystemColours system_{};
};

}  // namespace vandrel
