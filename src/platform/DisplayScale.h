#pragma once
// The windows are laid out in pixels of a 96 dots-per-inch display. A display of another scale gets
// every length and place multiplied by its dots per inch over 96, fonts included, so that the program
// looks the same size, and sharp, at 150 % and 200 %.

namespace vandrel {

class DisplayScale {
 public:
  static constexpr int BaseDpi = 96;

  // A dots-per-inch value the system does not give (0 or less) counts as 96.
  constexpr explicit DisplayScale(int dpi = BaseDpi) : dpi_(dpi > 0 ? dpi : BaseDpi) {}

  constexpr int dpi() const { return dpi_; }

  // A length or a place at 96 dpi, at this scale: rounded to the nearest pixel, halves away from zero
  // (as the system's MulDiv rounds).
  constexpr int px(int at96) const {
    const long long scaled = static_cast<long long>(at96) * dpi_;
    return static_cast<int>(scaled >= 0 ? (scaled + BaseDpi / 2) / BaseDpi
                                        : -((-scaled + BaseDpi / 2) / BaseDpi));
  }

  // The length of the part that runs from `start` over `length` pixels at 96 dpi: its two edges are
  // scaled, so that parts that touch at 96 dpi still touch.
  constexpr int span(int start, int length) const { return px(start + length) - px(start); }

  // A hairline (an outline, the closed bar): whole pixels only, so it stays sharp; 1 up to 191 dpi.
  constexpr int line() const { return dpi_ < 2 * BaseDpi ? 1 : dpi_ / BaseDpi; }

  // Which stored rendering of a picture kept at 100, 150 and 200 % to show: the largest not above this
  // scale, so that it never overflows the place scaled for it.
  constexpr int storedRendering() const {
    return dpi_ >= 2 * BaseDpi ? 200 : dpi_ >= 3 * BaseDpi / 2 ? 150 : 100;
  }

  constexpr bool operator==(const DisplayScale&) const = default;

 private:
  int dpi_;
};

}  // namespace vandrel
