# End-to-end cases for the log a user can send: %LOCALAPPDATA%\Vandrel1.0\Vandrel.log is there after a
# start, and tells the boxes of a run without what was typed or copied. Uses the helpers of cases.sh and
# cases-typed-text.sh.

_user_log() { echo "$E2E_C/users/$(id -un)/AppData/Local/Vandrel1.0/Vandrel.log"; }

_user_log_has() { [ -f "$(_user_log)" ] && grep -qF -- "$1" "$(_user_log)"; }
_user_log_lacks() { ! grep -qF -- "$1" "$(_user_log)"; }

# _wait_user_log TEXT: until a line of the log holds TEXT.
_wait_user_log() { e2e_wait "the log to tell \"$1\"" _user_log_has "$1"; }

case_log_after_a_start() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  _wait_user_log "started: Vandrel 1.001, process "
  e2e_check "the start's line has no UTC timestamp" \
    grep -qE '^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}Z started: ' "$(_user_log)"
  e2e_check "the log is in the roaming data folder" test ! -e "$E2E_DATA/Vandrel.log"
}

case_log_keeps_no_typed_or_copied_text() {
  _typed_text_helpers
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\args.cmd' '{*}' run)$(_shortcut 'C:\e2e\args.cmd' '{clipboard}' runc)"
  e2e_start_vandel_closed
  # A typed value that cmd.exe would read as a variable is refused, naming the character.
  e2e_run_line 'run typedsecret%PATH%'
  # As Wine's trace writes the box's text: its quotation marks escaped.
  e2e_answer Vandel \
    'Not run: the typed text holds \"%\", which cmd.exe reads as part of a variable, even inside quotes.' Return
  # A typed delay that is no number the system takes: the error box quotes it.
  e2e_run_line '\s 98765432109876'
  e2e_answer Vandel "'98765432109876' is not a valid integer value." Return
  _copy 'copiedsecret" & echo pwned'
  e2e_run_line runc
  e2e_answer Vandel \
    'Not run: the copied text holds a quotation mark, which cmd.exe would read as the end of its quotes.' Return
  # The last box's line: those before it are written by then.
  _wait_user_log 'message box: Not run: the copied text holds a quotation mark'
  cp "$(_user_log)" "$E2E_DIR/Vandrel.log"
  local leaked
  for leaked in typedsecret copiedsecret pwned 98765432109876 '"%"'; do
    e2e_check "the log holds $leaked" _user_log_lacks "$leaked"
  done
  e2e_check "the log lacks the typed refusal" _user_log_has \
    'message box: Not run: the typed text holds "(withheld)", which cmd.exe reads as part of a variable'
  e2e_check "the log lacks the error box" _user_log_has "error box: '(withheld)' is not a valid integer value."
}
