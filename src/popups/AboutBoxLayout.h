#pragma once
// Where the about box's parts lie and how its two labels look: the web link Label2 at (16, 368), sized
// to its text, and "Check for updates..." Label4, 129 x 24 at (188, 313); the picture Image1 everywhere
// else.

#include <cstdint>

namespace vandrel {

enum class AboutPart { Image1, Label2, Label4 };

struct AboutRect {
  int left, top, right, bottom;
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct AboutBoxLayout {
  static constexpr int Width = 500;
  static constexpr int Height = 400;
  static constexpr AboutRect Label4{188, 313, 188 + 129, 313 + 24};
  AboutRect Label2;

  // `label2Width` x `label2Height`: the extent of the link's text.
  AboutBoxLayout(int label2Width, int label2Height) : Label2{16, 368, 16 + label2Width, 368 + label2Height} {}
  AboutPart partAt(int x, int y) const;
};

// 0xRRGGBB.
struct LabelColours {
  std::uint32_t text;
  std::uint32_t background;
  bool operator==(const LabelColours&) const = default;
};

inline constexpr std::uint32_t kAboutLight = 0xD6D6D6;
inline constexpr std::uint32_t kAboutDark = 0x424242;

// A hovered label swaps its colours (Label2 paints no background, so only its text shows the change).
LabelColours AboutLabelColours(bool hovered);

}  // namespace vandrel
