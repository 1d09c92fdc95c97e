# End-to-end cases for the bar's history: the lines entered are kept in this machine's local folder
# (%LOCALAPPDATA%\Vandrel1.0\history.txt), come back with Up after a restart, and \history clear forgets
# them. Uses the helpers of cases.sh.

_history_file() { echo "$E2E_C/users/$(id -un)/AppData/Local/Vandrel1.0/history.txt"; }

# _history_is LINE...: the whole history file, most recent first.
_history_is() {
  local want got
  want=$(printf '%s\n' "$@")
  got=$( [ -f "$(_history_file)" ] && tr -d '\r' <"$(_history_file)")
  [ "$got" = "$want" ] || { echo "history.txt holds:"; printf '%s\n' "$got" | sed 's/^/  /'; return 1; } >&2
}

# The running program ends as a second start's "\x" asks it to.
_restart() {
  (cd "$E2E_C" && WINEDEBUG=-all timeout "$E2E_TIMEOUT" wine "$E2E_PROGRAM" '\x' >>"$E2E_DIR/second.out" 2>&1)
  e2e_wait "the program to end" eval '! e2e_vandel_running'
  e2e_start_vandel_closed
}

case_history_after_restart() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  e2e_run_line 'g red fox'
  e2e_wait_opened "$GOOGLE_RED_FOX"
  e2e_run_line 'y red fox'
  e2e_wait_opened "$YAHOO_RED_FOX"
  e2e_check "the history holds the lines entered, most recent first" _history_is 'y red fox' 'g red fox'
  e2e_check "the history is in the synced data folder" test ! -e "$E2E_DATA/history.txt"
  _restart
  # The box starts empty: Up brings the line entered last, and Enter runs it.
  e2e_hotkey_opens
  e2e_key Up
  e2e_shot history-up >/dev/null
  e2e_key Return
  e2e_wait_bar_closed
  e2e_wait "Yahoo again" eval '[ "$(e2e_log | grep -cxF -- "\"$E2E_SHELLLOG\" \"$YAHOO_RED_FOX\"")" = 2 ]'
  # The line in the box is passed over: Up brings the one before it.
  e2e_hotkey_opens
  e2e_key Up Return
  e2e_wait_bar_closed
  e2e_wait "Google again" eval '[ "$(e2e_log | grep -cxF -- "\"$E2E_SHELLLOG\" \"$GOOGLE_RED_FOX\"")" = 2 ]'
  # Esc leaves the walk and puts back what was typed; the bar stays open until the next Esc.
  e2e_hotkey_opens
  e2e_type 'g typed'
  e2e_key Up Escape
  e2e_check "the bar stays open after the first Esc" e2e_bar_open
  e2e_key Return
  e2e_wait_bar_closed
  e2e_wait_opened 'http://www.google.com/search?q=typed&ie=utf-8&oe=utf-8'
  e2e_check "each line once, most recent first" _history_is 'g typed' 'g red fox' 'y red fox'
}

case_history_clear() {
  _settings_of_an_earlier_run
  mkdir -p "$(dirname "$(_history_file)")"
  printf 'g red fox\r\n' >"$(_history_file)"
  e2e_start_vandel_closed
  e2e_run_line '\history clear'
  e2e_wait "history.txt removed" eval '[ ! -e "$(_history_file)" ]'
  # Up has nothing to bring back: the typed line runs.
  e2e_hotkey_opens
  e2e_type 'g none'
  e2e_key Up Return
  e2e_wait_bar_closed
  e2e_wait_opened 'http://www.google.com/search?q=none&ie=utf-8&oe=utf-8'
  e2e_check "the history begins again" _history_is 'g none'
}
