# The windows at 100, 150 and 200 % display scale: the prefix's LogPixels at 96, 144 and 192 dots per
# inch. Each size is the 96-dpi one scaled; pictures are drawn at the size they are shown; no text is cut.

DPI_DESKTOP_KEY='HKCU\Control Panel\Desktop'

# _check_at_dpi DPI CLOSED OPEN FRAME POPUP PICTURE PANEL STRIP CLOSE: the bar's closed and open heights
# and the .ico frame of its emblem; the popup's size and the frame of its picture; the panel's width, the
# height of its title strip and the width of its close label.
_check_at_dpi() {
  local dpi=$1 closed=$2 open=$3 frame=$4 popup=$5 picture=$6 panel=$7 strip=$8 close=$9
  e2e_reg_set "$DPI_DESKTOP_KEY" LogPixels "$dpi" REG_DWORD
  _settings_of_an_earlier_run
  e2e_start_vandel
  e2e_wait "the bar" e2e_bar_window >/dev/null
  e2e_wait "the bar closed ($closed px)" _e2e_bar_is "0 0 $E2E_SCREEN_WIDTH $closed"

  e2e_key ctrl+alt+r
  e2e_wait "the bar open ($open px)" _e2e_bar_is "0 0 $E2E_SCREEN_WIDTH $open"
  e2e_type 'g jumpy fox'
  _wait_drawn "bar-$dpi" _shows_scaled_bar "$open" "$frame"

  # The search's picture in the popup at the top right.
  e2e_key Return
  local size=$popup offset=$(((popup - picture) / 2))
  _popup_at() { e2e_windows | awk -v g="$((E2E_SCREEN_WIDTH - size)) 0 $size $size" '$2 " " $3 " " $4 " " $5 == g { f = 1 } END { exit !f }'; }
  e2e_wait "the popup ($size x $size)" _popup_at
  _shows_scaled_popup() {
    e2e_area_is "$1" $((E2E_SCREEN_WIDTH - size)) 0 "$size" 1 000000 &&
      e2e_area_is "$1" $((E2E_SCREEN_WIDTH - 1)) 0 1 "$size" 000000 &&
      _shows_picture "$1" $((E2E_SCREEN_WIDTH - size + offset)) "$offset" "$VANDREL_ROOT/resources/GoogleIco.ico[$frame]" 333333 "google-$dpi"
  }
  _wait_drawn "popup-$dpi" _shows_scaled_popup

  # The panel below the closed bar, its title strip naming the page in full.
  e2e_run_line_at "$open" "$closed" '\notes'
  _panel_at() { e2e_windows | awk -v g="0 $closed $panel" '$2 " " $3 " " $4 == g { f = 1 } END { exit !f }'; }
  e2e_wait "the panel ($panel wide)" _panel_at
  _wait_drawn "panel-$dpi" _shows_scaled_strip "$closed" "$panel" "$strip" "$close"
}

# The bar: its colour along the top and bottom rows (no letter reaches them: nothing is cut), the typed
# text in between, and the emblem at its own size in the last Image1-wide square.
_shows_scaled_bar() {
  local shot=$1 open=$2 frame=$3 image=$2
  e2e_area_is "$shot" 0 0 400 1 424242 && e2e_area_is "$shot" 0 $((open - 1)) 400 1 424242 || return 1
  e2e_colours "$shot" 0 1 200 $((open - 2)) | grep -qx ffffff || { echo "no typed text in the bar" >&2; return 1; }
  local emblem
  emblem=$(identify -format '%w\n' "$VANDREL_ROOT/resources/Vandel.ico[$frame]")
  _shows_picture "$shot" $((E2E_SCREEN_WIDTH - image)) 0 "$VANDREL_ROOT/resources/Vandel.ico[$frame]" 424242 "emblem-$emblem"
}

# The title strip: #232323 exactly STRIP pixels high, the caption's silver inside it, the strip's colour
# along its top and bottom rows (its letters are not cut by the strip's edges), the close label drawn.
_shows_scaled_strip() {
  local shot=$1 top=$2 width=$3 strip=$4 close=$5
  e2e_area_is "$shot" 0 "$top" 200 1 232323 && e2e_area_is "$shot" 0 $((top + strip - 1)) 200 1 232323 || return 1
  e2e_colours "$shot" 0 "$top" 200 "$strip" | grep -qx c0c0c0 || { echo "no caption in the title strip" >&2; return 1; }
  e2e_area_is "$shot" $((width - 1)) $((top + strip)) 1 50 333333 || return 1
  # The close label's "x" in the last CLOSE pixels of the strip, on the strip's colour.
  local colours
  colours=$(e2e_colours "$shot" $((width - close)) "$top" "$close" "$strip")
  grep -qx 232323 <<<"$colours" && grep -qvx 232323 <<<"$colours" && ! grep -qx 000000 <<<"$colours" ||
    { echo "no close label drawn at the strip's right end: $(echo $colours)" >&2; return 1; }
}

# e2e_run_line with the bar's heights at this scale.
e2e_run_line_at() {
  local open=$1 closed=$2
  _e2e_bar_is "0 0 $E2E_SCREEN_WIDTH $open" || { e2e_key ctrl+alt+r; e2e_wait "the bar open" _e2e_bar_is "0 0 $E2E_SCREEN_WIDTH $open"; }
  e2e_type "$3"
  e2e_key Return
  e2e_wait "the bar closed" _e2e_bar_is "0 0 $E2E_SCREEN_WIDTH $closed"
}

# Arguments: dpi, closed and open bar, emblem frame, popup, its picture, panel width, title strip, close label.
case_scale_100() {
  _check_at_dpi 96 1 17 0 34 32 376 17 16
}
case_scale_150() {
  _check_at_dpi 144 1 26 1 51 48 564 26 24
}
case_scale_200() {
  _check_at_dpi 192 2 34 2 68 64 752 34 32
}
