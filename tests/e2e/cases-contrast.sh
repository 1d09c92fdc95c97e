# End-to-end case of the system's high-contrast setting: switched on and off while the program runs
# (tests/e2e/HighContrast.cpp does it as the settings would), the bar and the panel follow it.

E2E_HIGH_CONTRAST_EXE=${E2E_HIGH_CONTRAST_EXE:-$E2E_BUILD/tests/e2e/HighContrast.exe}

_switch_high_contrast() { # on|off
  wine "$E2E_HIGH_CONTRAST_EXE" "$1" >>"$E2E_DIR/contrast.out" 2>&1 || e2e_fail "could not switch high contrast $1"
}

# _shows_panel_look SHOT LINE STRIP CAPTION PAGE: the closed bar's line, the panel's title strip with its
# caption's colour in it, and the page's right margin.
_shows_panel_look() {
  local shot=$1
  e2e_area_is "$shot" 600 0 100 1 "$2" &&
    e2e_area_is "$shot" 0 "$PANEL_TOP" 200 1 "$3" &&
    e2e_area_is "$shot" $((PANEL_WIDTH - 1)) $((PANEL_TOP + 17)) 1 50 "$5" || return 1
  e2e_colours "$shot" 0 "$PANEL_TOP" 200 17 | grep -qx "$4" || { echo "no caption ($4) in the title strip" >&2; return 1; }
  # The two label buttons at the strip's right end, on the strip's colour too.
  e2e_area_is "$shot" $((PANEL_WIDTH - 30)) "$PANEL_TOP" 30 1 "$3"
}

# _shows_bar_look SHOT BAR TEXT: the open bar's colour right of the typed text, the text's colour in it.
_shows_bar_look() {
  e2e_area_is "$1" 600 0 100 17 "$2" && e2e_area_is "$1" 800 17 300 1 "$E2E_DESKTOP_RGB" || return 1
  e2e_colours "$1" 0 1 200 15 | grep -qx "$3" || { echo "no typed text ($3) in the bar" >&2; return 1; }
}

# _check_look NAME LINE TEXT STRIP CAPTION PAGE: the panel with the bar closed, then the bar open with
# text typed into it.
_check_look() {
  local name=$1
  shift
  _wait_drawn "$name-panel" _shows_panel_look "$1" "$3" "$4" "$5"
  e2e_hotkey_opens
  e2e_type "abc"
  _wait_drawn "$name-bar" _shows_bar_look "$1" "$2"
  e2e_key Escape
  e2e_wait_bar_closed
}

# _shows_popup_on SHOT ICON BACKGROUND: the launch popup's outline, the stored picture over BACKGROUND.
_shows_popup_on() {
  _shows_popup_outline "$1" &&
    _shows_picture "$1" $((E2E_SCREEN_WIDTH - 33)) 1 "$VANDREL_ROOT/resources/$2.ico[0]" "$3" "$2-on-$3"
}

# _shows_about_look SHOT PICTURE TEXT BAND: the about box's picture colour along its top, its links'
# text in the lower band and on the picture, the band's colour around the web link.
_shows_about_look() {
  local x=$(((E2E_SCREEN_WIDTH - 500) / 2)) y=$(((E2E_SCREEN_HEIGHT - 400) / 2)) band
  e2e_area_is "$1" "$x" "$y" 500 30 "$2" || return 1
  band=$(e2e_colours "$1" $((x + 16)) $((y + 368)) 100 14)
  grep -qx "$3" <<<"$band" && grep -qx "$4" <<<"$band" || { echo "web link: $(echo $band)" >&2; return 1; }
  e2e_colours "$1" $((x + 188)) $((y + 313)) 129 24 | grep -qx "$3"
}

case_high_contrast() {
  _settings_of_an_earlier_run
  # The prefix's colours, each of its own: window white, its text black, button face pale yellow.
  local key='HKCU\Control Panel\Colors'
  e2e_reg_set "$key" Window "255 255 255"
  e2e_reg_set "$key" WindowText "0 0 0"
  e2e_reg_set "$key" ButtonFace "255 255 160"
  e2e_start_vandel_closed
  _open_page '\a'
  _check_look palette 424242 ffffff 232323 c0c0c0 333333
  # The bar and the boxes in the window colour, the strip and the page in the button face.
  _switch_high_contrast on
  _check_look high-contrast ffffff 000000 ffffa0 000000 ffffa0
  # The launch popup on the page colour, the about box in the window colour with its band in the page's.
  e2e_run_line 'g contrast'
  e2e_wait_opened 'http://www.google.com/search?q=contrast&ie=utf-8&oe=utf-8'
  _check_popup high-contrast-popup _shows_popup_on GoogleIco ffffa0
  e2e_run_line '\about'
  e2e_wait "the about box" eval '[ "$(_about_opacity)" = 255 ]'
  _wait_drawn high-contrast-about _shows_about_look ffffff 000000 ffffa0
  xdotool mousemove $((E2E_SCREEN_WIDTH / 2)) $((E2E_SCREEN_HEIGHT / 2)) click 1
  e2e_wait "the about box to fade out" eval '! _about_window >/dev/null'
  _switch_high_contrast off
  _check_look palette-again 424242 ffffff 232323 c0c0c0 333333
  e2e_check "the panel still shown" _panel_shown
}
