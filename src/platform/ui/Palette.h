#pragma once
// The palette the windows are painted in now, and the colours they name; the choice is the portable
// Palette's. Read from the system at its first use and again when the system says its colours or its
// high-contrast setting changed (a top-level window's WM_SYSCOLORCHANGE or WM_SETTINGCHANGE).

#include "platform/Palette.h"
#include "platform/ui/Colours.h"

namespace vandrel::ui {

const Palette& CurrentPalette();
// Reads the system's setting and colours again.
void RefreshPalette();
// Whether a top-level window's message says the system's colours may have changed.
bool ChangesSystemColours(UINT message, WPARAM wParam);

namespace palette {

inline constexpr Colour WindowBackground{ColourRole::WindowBackground};
inline constexpr Colour TitleStrip{ColourRole::TitleStrip};
inline constexpr Colour Box{ColourRole::Box};
inline constexpr Colour BoxText{ColourRole::BoxText};
inline constexpr Colour Silver{ColourRole::Silver};
inline constexpr Colour White{ColourRole::White};
inline constexpr Colour CaptionGrey{ColourRole::CaptionGrey};
inline constexpr Colour BoundWord{ColourRole::BoundWord};
inline constexpr Colour FreeWord{ColourRole::FreeWord};
inline constexpr Colour Selection{ColourRole::Selection};
inline constexpr Colour SelectionText{ColourRole::SelectionText};
inline constexpr Colour DimmedText{ColourRole::DimmedText};
inline constexpr Colour PictureBackground{ColourRole::PictureBackground};
inline constexpr Colour Outline{ColourRole::Outline};
inline constexpr Colour AboutText{ColourRole::AboutText};
inline constexpr Colour VersionText{ColourRole::VersionText};

}  // namespace palette
}  // namespace vandrel::ui
