# End-to-end cases for typed and copied text in the parameters of a program and of a batch script: each
# value reaches the program as the one argument it was, and nothing typed or copied starts a command of
# its own. Uses the helpers of cases.sh.
#
#   C:\e2e\ArgsLog.exe   appends the arguments its C runtime read, one a line, then "--", to args.log
#   C:\e2e\args.cmd      appends its first two arguments, as cmd.exe gives them, to script.log

_typed_text_helpers() {
  local helper
  for helper in ArgsLog SetClipboard; do
    cp "$E2E_BUILD/tests/e2e/$helper.exe" "$E2E_C/e2e/$helper.exe" || e2e_fail "no $helper.exe"
  done
  printf '@echo off\r\n>>C:\\e2e\\script.log echo 1=%%1\r\n>>C:\\e2e\\script.log echo 2=%%2\r\n' \
    >"$E2E_C/e2e/args.cmd"
}

# _copy TEXT: TEXT on the clipboard, put there by a program of the desktop that has ended since.
_copy() {
  printf '%s' "$1" >"$E2E_C/e2e/clipboard.txt"
  wine 'C:\e2e\SetClipboard.exe' 'C:\e2e\clipboard.txt' >>"$E2E_DIR/clipboard.out" 2>&1 ||
    e2e_fail "could not put \"$1\" on the clipboard"
}

# _log_is FILE LINE...: the whole of C:\e2e\FILE, line by line.
_log_is() {
  local file=$E2E_C/e2e/$1 want got
  shift
  want=$(printf '%s\n' "$@")
  got=$( [ -f "$file" ] && tr -d '\r' <"$file")
  [ "$got" = "$want" ]
}
# _wait_log FILE LINE...: until C:\e2e\FILE is those lines; on a timeout, what it holds is shown.
_wait_log() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until _log_is "$@"; do
    if [ $SECONDS -ge $deadline ]; then
      echo "$1 holds:" >&2
      sed 's/^/  /' "$E2E_C/e2e/$1" >&2 2>/dev/null
      e2e_fail "timed out waiting for $1 to be: $(shift; printf '[%s]' "$@")"
    fi
    sleep 0.1
  done
}

case_typed_text_program() {
  _typed_text_helpers
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\ArgsLog.exe' '"C:\Notes\{*}"' nq)$(
    _shortcut 'C:\e2e\ArgsLog.exe' 'C:\Notes\{*}' nu)$(
    _shortcut 'C:\e2e\ArgsLog.exe' '-m {clipboard} -n' nc)"
  e2e_start_vandel_closed
  # The parameters' backslash before the placeholder, and what was typed, stay one argument.
  e2e_run_line 'nq " /evil'
  _wait_log args.log 'C:\Notes\" /evil' --
  e2e_run_line 'nu x /evil'
  _wait_log args.log 'C:\Notes\" /evil' -- 'C:\Notes\x /evil' --
  _copy 'a "b" \ & c\'
  e2e_run_line nc
  _wait_log args.log 'C:\Notes\" /evil' -- 'C:\Notes\x /evil' -- -m 'a "b" \ & c\' -n --
  e2e_shot program-filled >/dev/null
  # The history keeps the lines as typed, never what the clipboard filled in.
  local history="$E2E_C/users/$(id -un)/AppData/Local/Vandrel1.0/history.txt"
  e2e_check "the history holds what was copied" \
    test "$(tr -d '\r' <"$history")" = "$(printf '%s\n' nc 'nu x /evil' 'nq " /evil')"
}

case_typed_text_script() {
  _typed_text_helpers
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\args.cmd' '{*}' run)$(
    _shortcut 'C:\e2e\args.cmd' '{clipboard} {1}' runc)"
  e2e_start_vandel_closed
  # Quoted for cmd.exe, the ampersand and the bar are the script's text, not commands.
  e2e_run_line 'run a & b'
  _wait_log script.log '1="a & b"' '2='
  _copy 'copied | text'
  e2e_run_line 'runc x&y'
  _wait_log script.log '1="a & b"' '2=' '1="copied | text"' '2="x&y"'
  # A web page's copy button: the quote would end cmd.exe's quotes, so nothing is run.
  _copy 'x" & echo pwned>C:\pwned.txt & rem "'
  e2e_run_line runc
  e2e_wait_message Vandel \
    'Not run: the copied text holds a quotation mark, which cmd.exe would read as the end of its quotes.'
  e2e_shot refused >/dev/null
  e2e_answer Vandel \
    'Not run: the copied text holds a quotation mark, which cmd.exe would read as the end of its quotes.' Return
  e2e_sentinel
  e2e_check "the copied command created C:\\pwned.txt" test ! -e "$E2E_C/pwned.txt"
  e2e_check "the script ran again" _log_is script.log '1="a & b"' '2=' '1="copied | text"' '2="x&y"'
}

case_typed_text_https_address() {
  _settings_of_an_earlier_run "$(_shortcut 'https://secure.example/find?q={*}' '' sec)"
  e2e_start_vandel_closed
  e2e_run_line 'sec red fox'
  e2e_wait_opened 'https://secure.example/find?q=red%20fox'
  e2e_run_line 'https://typed.example/a b'
  e2e_wait_opened 'https://typed.example/a%20b'
}
