# The manager panel's close label as the user meets it: drawn in its colours, the hover look under the
# mouse, and a click that hides the panel. Uses the helpers of cases-panel.sh.

# The 16 x 17 "x" at the right end of the panel's title strip.
_close_label_colours() { e2e_colours "$1" 360 1 16 17; }

case_close_label() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  e2e_run_line '\n'
  e2e_wait "the notes page" _panel_shown
  xdotool mousemove 200 600
  sleep 0.5
  local shot colours
  shot=$(e2e_shot 1-notes)
  colours=$(_close_label_colours "$shot")
  grep -qx 232323 <<<"$colours" || e2e_fail "the close label is not on the title strip's #232323: $colours"
  grep -qx c0c0c0 <<<"$colours" || e2e_fail "the close label's x is not silver: $colours"
  grep -qx ffffff <<<"$colours" && e2e_fail "the close label looks hovered without the mouse over it"

  xdotool mousemove 368 9
  sleep 0.5
  shot=$(e2e_shot 2-hovered)
  colours=$(_close_label_colours "$shot")
  grep -qx ffffff <<<"$colours" || e2e_fail "the hovered close label's x is not white: $colours"
  grep -qx 232323 <<<"$colours" || e2e_fail "the hovered close label left the title strip's colour: $colours"

  xdotool click 1
  e2e_wait "the panel hidden by its x" _panel_hidden
}
