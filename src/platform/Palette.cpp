#include "platform/Palette.h"

#include <charconv>

namespace vandrel {
namespace {

// A role's colour in the program's own palette, and the system colour it takes in high contrast.
struct Choice {
  Rgb own;
  SystemColour system;
};

Choice ChoiceOf(ColourRole role) {
  using S = SystemColour;
  switch (role) {
    // Pages are the scheme's dialog surface, boxes its input fields: where the two differ the boxes
    // stand out from the page as in any dialog.
    case ColourRole::WindowBackground:
      return {MakeRgb(0x33, 0x33, 0x33), S::ButtonFace};
    case ColourRole::TitleStrip:
      return {MakeRgb(0x23, 0x23, 0x23), S::ButtonFace};
    case ColourRole::Box:
      return {MakeRgb(0x42, 0x42, 0x42), S::Window};
    case ColourRole::BoxText:
      return {MakeRgb(0xE6, 0xE6, 0xE6), S::WindowText};
    case ColourRole::Silver:
      return {MakeRgb(0xC0, 0xC0, 0xC0), S::WindowText};
    case ColourRole::White:
      return {MakeRgb(0xFF, 0xFF, 0xFF), S::WindowText};
    // Captions are read, not passed over: the scheme's text colour, not its grey.
    case ColourRole::CaptionGrey:
      return {MakeRgb(0x80, 0x80, 0x80), S::WindowText};
    // A bound word cannot be taken: shown as the scheme shows what is unavailable.
    case ColourRole::BoundWord:
      return {MakeRgb(0xFF, 0x80, 0x80), S::GrayText};
    case ColourRole::FreeWord:
      return {MakeRgb(0x00, 0x9C, 0xFF), S::WindowText};
    case ColourRole::Selection:
      return {MakeRgb(0x5B, 0x5B, 0x5B), S::Highlight};
    case ColourRole::SelectionText:
      return {MakeRgb(0xFF, 0xFF, 0xFF), S::HighlightText};
    case ColourRole::DimmedText:
      return {MakeRgb(0x85, 0x85, 0x85), S::GrayText};
    case ColourRole::PictureBackground:
      return {MakeRgb(0xFF, 0xFF, 0xFF), S::Window};
    case ColourRole::Outline:
      return {MakeRgb(0x00, 0x00, 0x00), S::WindowText};
    case ColourRole::AboutText:
      return {MakeRgb(0xD6, 0xD6, 0xD6), S::WindowText};
    case ColourRole::VersionText:
      return {MakeRgb(0xA0, 0xA0, 0xA0), S::GrayText};
  }
  return {MakeRgb(0x33, 0x33, 0x33), S::ButtonFace};
}

}  // namespace

bool HighContrastIsOn(std::optional<std::uint32_t> systemFlags,
                      const std::optional<std::string>& storedFlags) {
  if (systemFlags && (*systemFlags & kHighContrastAvailable)) return (*systemFlags & kHighContrastOn) != 0;
  if (!storedFlags) return false;
  std::uint32_t flags = 0;
  const char* end = storedFlags->data() + storedFlags->size();
  auto [last, error] = std::from_chars(storedFlags->data(), end, flags);
  if (error != std::errc() || last != end) return false;
  return (flags & kHighContrastOn) != 0;
}

Rgb Palette::colour(ColourRole role) const {
  const Choice choice = ChoiceOf(role);
  return highContrast_ ? system_[static_cast<std::size_t>(choice.system)] : choice.own;
}

}  // namespace vandrel
