# End-to-end cases for keys typed as fast as X sends them: the hot key, a word and Enter with no delay
# between them, so that the word's keys arrive while the bar is still opening (or, right after start,
# before its input line exists). Every round must open the word's target; the shell's log counts them.
# Uses the helpers of cases.sh.

KEYS_AT_ONCE_ROUNDS=${KEYS_AT_ONCE_ROUNDS:-30}

# _many_shortcuts COUNT: COUNT records besides the one the rounds type, so that the document is still
# being read while the first keys arrive.
_many_shortcuts() {
  local i
  for ((i = 1; i <= $1; i++)); do
    printf '<shortcut><path>C:\\e2e\\other.vtest</path><param>%d</param><commands><command>word%05d</command></commands></shortcut>' "$i" "$i"
  done
}

# _opened_count: how many times the shell opened the target.
_opened_count() { e2e_log | grep -cxF "\"$E2E_SHELLLOG\" \"C:\\e2e\\doc.vtest\""; }
_opened_at_least() { [ "$(_opened_count)" -ge "$1" ]; }

_keys_at_once() { xdotool key --delay 0 ctrl+alt+r d o c Return; }

case_keys_at_once() {
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\doc.vtest' '' doc)$(_many_shortcuts 10000)"
  e2e_start_vandel_closed
  local round
  for ((round = 1; round <= KEYS_AT_ONCE_ROUNDS; round++)); do
    _keys_at_once
    e2e_wait "round $round to open the target" _opened_at_least "$round"
    e2e_wait_bar_closed
  done
  [ "$(_opened_count)" -eq "$KEYS_AT_ONCE_ROUNDS" ] || e2e_fail "$(_opened_count) openings for $KEYS_AT_ONCE_ROUNDS rounds"
}

# The keys sent the moment the bar's window first shows, while the document is read and before the
# input line is made.
case_keys_at_once_as_it_starts() {
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\doc.vtest' '' doc)$(_many_shortcuts 10000)"
  local round
  for ((round = 1; round <= 5; round++)); do
    e2e_start_vandel
    e2e_wait "the bar window" e2e_bar_window >/dev/null
    _keys_at_once
    e2e_wait "round $round to open the target" _opened_at_least "$round"
    kill "$E2E_VANDEL_PID"
    wait "$E2E_VANDEL_PID" 2>/dev/null
    e2e_wait "the bar to go" eval '! e2e_bar_window >/dev/null'
  done
  [ "$(_opened_count)" -eq 5 ] || e2e_fail "$(_opened_count) openings for 5 starts"
}
