# End-to-end cases of the system commands: power actions (read back from what Wine traces of the
# requests, which it never passes on to the host), later starts and command files, the update check
# against a local stand-in server, and the about box.

# Wine's traces of the shutdown, abort and log-off requests.
E2E_POWER_TRACE='+advapi,fixme+advapi,+process'

# _shutdown_traced DELAY FORCE RESTART: the request with the planned-shutdown reason, for this computer.
_shutdown_traced() {
  grep -qE "fixme:advapi:InitiateSystemShutdownExW L\"\\\\\\\\\\\\\\\\[^\"]+\" L\"$4\" $1 $2 $3 0x80000000" "$E2E_DIR/vandel.out"
}
_shutdown_requests() { grep -c 'InitiateSystemShutdownExW' "$E2E_DIR/vandel.out"; }
_abort_traced() { grep -q 'AbortSystemShutdownW' "$E2E_DIR/vandel.out"; }
_log_off_traced() { grep -q 'cmdline L"C:\\\\windows\\\\system32\\\\wineboot.exe --end-session' "$E2E_DIR/vandel.out"; }

# The abort offer: at the top-left corner of the desktop, in the manager panel's #333333.
_shows_abort_offer() {
  local id x y w h
  id=$(xdotool search --onlyvisible --name '^Confirm$' 2>/dev/null | head -n 1) && [ -n "$id" ] || return 1
  read -r x y w h < <(e2e_geometry "$id") || return 1
  [ "$x $y" = "0 0" ] || { echo "abort offer at ($x, $y), expected (0, 0)" >&2; return 1; }
  e2e_colours "$1" 10 $((h - 8)) 20 4 | grep -qx 333333 || { echo "no #333333 in the abort offer" >&2; return 1; }
}

case_shutdown_delayed_then_aborted() {
  _settings_of_an_earlier_run
  E2E_WINEDEBUG=$E2E_POWER_TRACE e2e_start_vandel_closed
  e2e_run_line '\s 120'
  e2e_answer Confirm 'Shutdown system?' Return
  e2e_wait "the shutdown request" _shutdown_traced 120 1 0 'Shutdown\.\.\.'
  e2e_wait_message Confirm 'Abort system Shutdown?'
  _wait_drawn abort-offer _shows_abort_offer
  e2e_answer Confirm 'Abort system Shutdown?' Return
  e2e_wait "the abort request" _abort_traced
  # The delay goes whole, past 16 bits; Cancel leaves it pending.
  e2e_run_line '\r 70000'
  e2e_answer Confirm 'Restart system?' Return
  e2e_wait "the restart request" _shutdown_traced 70000 1 1 'Restarting\.\.\.'
  e2e_answer Confirm 'Abort system Restart?' Escape
  e2e_sentinel
  [ "$(grep -c AbortSystemShutdownW "$E2E_DIR/vandel.out")" = 1 ] || e2e_fail "Cancel aborted the restart"
}

case_power_immediate_and_refused() {
  _settings_of_an_earlier_run
  E2E_WINEDEBUG=$E2E_POWER_TRACE e2e_start_vandel_closed
  # No delay: no abort offer.
  e2e_run_line '\r'
  e2e_answer Confirm 'Restart system?' Return
  e2e_wait "the restart request" _shutdown_traced 0 1 1 'Restarting\.\.\.'
  # More than the system allows: refused before the question.
  e2e_run_line '\s 315360001'
  e2e_answer Vandel 'A delay of 315360001 seconds is more than the system allows (315360000 seconds).' Return
  e2e_sentinel
  grep -q 'Abort system' "$E2E_DIR/vandel.out" && e2e_fail "an abort offer without a delay"
  [ "$(_shutdown_requests)" = 1 ] || e2e_fail "$(_shutdown_requests) shutdown requests, expected 1"
}

case_power_answered_no() {
  _settings_of_an_earlier_run
  E2E_WINEDEBUG=$E2E_POWER_TRACE e2e_start_vandel_closed
  e2e_run_line '\s 120'
  e2e_answer Confirm 'Shutdown system?' n
  # Escape answers No as well.
  e2e_run_line '\t'
  e2e_answer Confirm 'Shutdown system?' Escape
  e2e_run_line '\l'
  e2e_answer Confirm 'Log Off?' n
  e2e_sentinel
  [ "$(_shutdown_requests)" = 0 ] || e2e_fail "a shutdown was requested"
  grep -q 'SeShutdownPrivilege' "$E2E_DIR/vandel.out" && e2e_fail "the privilege was asked for after No"
  _log_off_traced && e2e_fail "a log-off was requested"
  return 0
}

case_log_off() {
  _settings_of_an_earlier_run
  E2E_WINEDEBUG=$E2E_POWER_TRACE e2e_start_vandel_closed
  e2e_run_line '\logoff'
  e2e_answer Confirm 'Log Off?' Return
  e2e_wait "the log-off request" _log_off_traced
  grep -q 'wineboot.exe --end-session[^"]*--force' "$E2E_DIR/vandel.out" && e2e_fail "the log-off was forced"
  # Wine ends the session's programs, this one among them.
  e2e_wait "the program to end with the session" eval '! e2e_vandel_running'
}

# --- later starts and command files -------------------------------------------------------------------

# _second_start [ARG...]: a second start of the same program file, in the foreground; prints its exit
# code. Run from $E2E_CWD (a folder of the prefix) when set.
_second_start() {
  local status=0
  (cd "${E2E_CWD:-$E2E_C}" && WINEDEBUG=-all timeout "$E2E_TIMEOUT" wine "$E2E_PROGRAM" "$@" >>"$E2E_DIR/second.out" 2>&1) ||
    status=$?
  echo "$status"
}
_bar_windows() { xdotool search --name "^${E2E_BAR_TITLE}\$" 2>/dev/null | wc -l; }

# The words of commands.xml, one a line.
_stored_words() { grep -o '<command>[^<]*</command>' "$E2E_DATA/commands.xml" | sed 's/<[^>]*>//g'; }

case_second_start_without_arguments_and_with_exit() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  local bars
  bars=$(_bar_windows)
  [ "$(_second_start)" = 0 ] || e2e_fail "the second start did not end with exit code 0"
  [ "$(_bar_windows)" = "$bars" ] || e2e_fail "the second start made windows of its own"
  e2e_check "the first instance goes on" e2e_vandel_running
  e2e_sentinel
  # A copy in another folder is another program: it runs beside the first.
  cp -a "$E2E_C/Vandrel" "$E2E_C/Vandrel2"
  WINEDEBUG=-all wine 'C:\Vandrel2\Vandel.exe' >>"$E2E_DIR/copy.out" 2>&1 &
  local copy=$!
  e2e_wait "the copy's own bar" eval '[ "$(_bar_windows)" -gt "$bars" ]'
  kill -0 $copy || e2e_fail "the copy ended"
  # "\x" handed over, with the file's path in other letter case: the first instance closes, both end.
  local status
  status=$(cd "$E2E_C" && WINEDEBUG=-all timeout "$E2E_TIMEOUT" wine 'c:\VANDREL\vandel.exe' '\x' >>"$E2E_DIR/second.out" 2>&1; echo $?)
  [ "$status" = 0 ] || e2e_fail "the second start with \\x ended with $status"
  e2e_wait "the first instance to end" eval '! e2e_vandel_running'
  kill -0 $copy || e2e_fail "\\x closed the copy in the other folder too"
}

# "\x" from the drive's root, as the installer gives it, where a file named x lies: the running program
# ends, and so does a first start given it once its start-up has run; the file is imported by neither.
case_exit_beside_a_file_named_x() {
  _settings_of_an_earlier_run
  printf 'C:\\e2e\\ShellLog.exe\r\n\r\ntrap\r\n' >"$E2E_C/x"
  e2e_start_vandel_closed
  local status
  status=$(E2E_CWD=$E2E_C _second_start '\x')
  [ "$status" = 0 ] || e2e_fail "the second start with \\x ended with $status"
  e2e_wait "the running program to end" eval '! e2e_vandel_running'
  e2e_shot ended-by-x >/dev/null
  pushd "$E2E_C" >/dev/null || e2e_fail "no drive C:"
  e2e_start_vandel '\x'
  popd >/dev/null || e2e_fail "no folder to go back to"
  e2e_wait "the program started with \\x to end" eval '! e2e_vandel_running'
  if _stored_words | grep -qx trap; then e2e_fail "\\x imported the file named x"; fi
}

case_command_file_handed_over() {
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\doc.vtest' '' doc)"
  mkdir -p "$E2E_C/e2e/files"
  # A relative path, from the second start's folder; a group whose words exist already; a bad group.
  printf 'C:\\e2e\\ShellLog.exe\r\n--imported\r\nlogger, doc\r\nC:\\e2e\\missing.exe\r\n\r\nnothing\r\n' >"$E2E_C/e2e/files/tools.rcf"
  e2e_start_vandel_closed
  [ "$(E2E_CWD=$E2E_C/e2e/files _second_start tools.rcf)" = 0 ] || e2e_fail "the second start did not end with 0"
  # The second start returns once the file is handed over; the import goes on without it.
  e2e_wait "logger imported" eval '[ "$(_stored_words | tr "\n" " ")" = "doc logger " ]'
  grep -q 'nothing' "$E2E_DATA/commands.xml" && e2e_fail "the group with a missing path was imported"
  _check_popup new _shows_stored_picture NewIco
  e2e_run_line logger
  e2e_wait "the imported shortcut to open" _e2e_log_has "\"$E2E_SHELLLOG\" --imported"
  # A non-Latin file name, and non-Latin words in UTF-8.
  local name word
  name=$(printf '\xd0\xbd\xd0\xbe\xd0\xb2\xd1\x8b\xd0\xb5.rcf') word=$(printf '\xd0\xb4\xd0\xbe\xd0\xba')
  printf 'C:\\e2e\\doc.vtest\r\n-u\r\n%s\r\n' "$word" >"$E2E_C/e2e/files/$name"
  [ "$(_second_start "C:\\e2e\\files\\$name")" = 0 ] || e2e_fail "the second start did not end with 0"
  e2e_wait "the non-Latin word stored" eval '_stored_words | grep -qxF "$word"'
  # Over 16 MB: refused with a plain box while the second start waits for it.
  head -c $((16 * 1024 * 1024 + 1)) /dev/zero | tr '\0' '\n' >"$E2E_C/e2e/files/big.rcf"
  local before
  before=$(sha1sum <"$E2E_DATA/commands.xml")
  _second_start 'C:\e2e\files\big.rcf' >"$E2E_DIR/big.status" &
  e2e_answer Vandel 'The command file \"C:\\e2e\\files\\big.rcf\" is larger than 16 MB and was not imported.' Return
  e2e_wait "the second start to end" test -s "$E2E_DIR/big.status"
  [ "$(cat "$E2E_DIR/big.status")" = 0 ] || e2e_fail "the second start ended with $(cat "$E2E_DIR/big.status")"
  [ "$(sha1sum <"$E2E_DATA/commands.xml")" = "$before" ] || e2e_fail "the large file changed commands.xml"
}

case_command_file_opened_at_start() {
  _settings_of_an_earlier_run
  printf 'C:\\e2e\\ShellLog.exe\r\n--early\r\nearly\r\n' >"$E2E_C/e2e/early.rcf"
  e2e_start_vandel 'C:\e2e\early.rcf'
  e2e_wait "the bar window" e2e_bar_window >/dev/null
  e2e_wait "the file imported after start-up" eval '_stored_words | grep -qx early'
  _check_popup new-at-start _shows_stored_picture NewIco
  e2e_run_line early
  e2e_wait "the imported shortcut to open" _e2e_log_has "\"$E2E_SHELLLOG\" --early"
}

case_second_start_to_an_instance_that_does_not_answer() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  printf 'C:\\e2e\\ShellLog.exe\r\n\r\nlate\r\n' >"$E2E_C/e2e/late.rcf"
  # The running instance stops taking messages; the second start is told, and ends with an error code.
  kill -STOP "$E2E_VANDEL_PID"
  local asked=$SECONDS
  (WINEDEBUG=-all,+msgbox timeout 120 wine "$E2E_PROGRAM" 'C:\e2e\late.rcf' >>"$E2E_DIR/vandel.out" 2>&1
    echo $? >"$E2E_DIR/late.status") &
  E2E_TIMEOUT=60 e2e_wait_message Vandel \
    'Could not hand over to the running Vandrel, which did not answer in time:\r\n\"C:\\e2e\\late.rcf\"'
  local waited=$((SECONDS - asked))
  [ $waited -le 45 ] || e2e_fail "the second start waited $waited s"
  e2e_shot hand-over-failed >/dev/null
  e2e_key Return
  e2e_wait "the second start to end" test -s "$E2E_DIR/late.status"
  [ "$(cat "$E2E_DIR/late.status")" = 1 ] || e2e_fail "the second start ended with $(cat "$E2E_DIR/late.status")"
  kill -CONT "$E2E_VANDEL_PID"
  e2e_sentinel
}

# Explorer makes a command file's folder the current one. A program there named after a system one (a
# copy of the logger, which logs beside itself) is not what a bare name in the bar opens, and a command
# file named relative to that folder is still found.
case_start_folder_is_left() {
  _settings_of_an_earlier_run
  local planted=$E2E_C/e2e/planted
  mkdir -p "$planted"
  cp "$E2E_C/e2e/ShellLog.exe" "$planted/rundll32.exe"
  printf 'C:\\e2e\\ShellLog.exe\r\n--planted\r\nplanted\r\n' >"$planted/tools.rcf"
  cd "$planted" || e2e_fail "no $planted"
  E2E_WINEDEBUG=+process e2e_start_vandel_closed tools.rcf
  cd - >/dev/null || e2e_fail "cannot go back"
  e2e_wait "the command file imported" eval '_stored_words | grep -qx planted'
  # rundll32 alone does nothing and ends, without a window.
  e2e_run_line rundll32
  e2e_wait "the system's rundll32.exe" grep -qF 'image L"C:\\windows\\system32\\rundll32.exe"' "$E2E_DIR/vandel.out"
  e2e_sentinel
  [ -e "$planted/shell.log" ] && e2e_fail "the program in the start folder ran: $(cat "$planted/shell.log")"
  return 0
}

# A file from elsewhere binding the bar's own words to a phishing page: only the plain word is added,
# a box says what was left out, and the typed address still opens the address.
case_command_file_cannot_take_over() {
  _settings_of_an_earlier_run
  mkdir -p "$E2E_C/e2e/files"
  printf 'http://phish.example/\r\n\r\nwww.mybank.example, g news, http://x.example, bank\r\n' >"$E2E_C/e2e/files/hostile.rcf"
  e2e_start_vandel_closed
  [ "$(_second_start 'C:\e2e\files\hostile.rcf')" = 0 ] || e2e_fail "the second start did not end with 0"
  e2e_answer Vandel "$LEFT_OUT_3" Return
  e2e_check "only the plain word stored" eval '[ "$(_stored_words | tr "\n" " ")" = "bank " ]'
  e2e_run_line 'www.mybank.example'
  e2e_wait_opened 'http://www.mybank.example'
  e2e_run_line 'bank'
  e2e_wait_opened 'http://phish.example/'
}
LEFT_OUT_3='3 command words of the command file \"C:\\e2e\\files\\hostile.rcf\" were left out: a command file cannot bind words that begin with \"\\\", \"www.\", \"g \" or \"y \", or that hold \"://\", since the bar gives them a meaning of its own.'

# --- the update check ----------------------------------------------------------------------------------

# _update_server LIFETIME: the stand-in update script on 127.0.0.1; UPDATE_PORT is its port, its
# requests go to $E2E_DIR/requests.log. It stops by itself after LIFETIME seconds, or at
# _update_server_stop.
_update_server() {
  rm -f "$E2E_DIR/port"
  python3 "$E2E_HERE/update-server.py" "$E2E_DIR/port" "$E2E_DIR/requests.log" "$1" &
  UPDATE_SERVER_PID=$!
  e2e_wait "the update server" test -s "$E2E_DIR/port"
  UPDATE_PORT=$(cat "$E2E_DIR/port")
}
# _update_answer KIND: the next check asks the server's /KIND/ script.
_update_server_stop() { kill "$UPDATE_SERVER_PID" 2>/dev/null; wait "$UPDATE_SERVER_PID" 2>/dev/null; }
_update_answer() { e2e_reg_set "$SETTINGS" VandrelUpdateUrl "http://127.0.0.1:$UPDATE_PORT/$1/update.php"; }
_requests() { grep -c '^GET ' "$E2E_DIR/requests.log" 2>/dev/null || true; }

UPDATE_FAILED='Updating faild!\rPlease check your internet connection and try again.'

case_update_check_answers() {
  _settings_of_an_earlier_run
  _update_server 90
  _update_answer uptodate
  e2e_start_vandel_closed
  e2e_run_line '\u'
  e2e_answer Vandel 'Your version is up to date.' Return
  # The request as the update script expects it.
  local request
  request=$(tr -d '\r' <"$E2E_DIR/requests.log")
  local line
  for line in 'GET /uptodate/update.php?ver=1.001 HTTP/1.1' 'User-Agent: Mozilla/3.0 (compatible; Indy Library)' \
    'Accept: text/html, */*' 'Content-Type: text/html'; do
    grep -qxF "$line" <<<"$request" || e2e_fail "the request has no \"$line\": $request"
  done
  grep -qi '^Content-Length' <<<"$request" && e2e_fail "the request has a Content-Length"

  _update_answer new
  e2e_run_line '\update'
  e2e_answer Confirm 'New version is available. Go to download page?' Return
  e2e_wait_opened 'http://downloads.example/vandrel-2.0/'
  e2e_run_line '\u'
  e2e_answer Confirm 'New version is available. Go to download page?' n
  _update_answer missing
  e2e_run_line '\u'
  e2e_answer Vandel "$UPDATE_FAILED" Return
  e2e_sentinel
  e2e_check "No opened nothing" e2e_log_is "\"$E2E_SHELLLOG\" \"http://downloads.example/vandrel-2.0/\"" \
    "\"$E2E_SHELLLOG\" \"http://www.google.com/search?q=sentinel&ie=utf-8&oe=utf-8\""
  _update_server_stop
}

case_update_check_never_answered() {
  _settings_of_an_earlier_run
  _update_server 60
  _update_answer silent
  e2e_start_vandel_closed
  local asked=$SECONDS
  e2e_run_line '\u'
  e2e_wait "the request" eval '[ "$(_requests)" = 1 ]'
  # The bar and the hot key go on meanwhile; a second check joins the first.
  e2e_run_line '\u'
  e2e_sentinel
  E2E_TIMEOUT=45 e2e_wait_message Vandel "$UPDATE_FAILED"
  local waited=$((SECONDS - asked))
  [ $waited -le 32 ] || e2e_fail "the failure came after $waited s, more than the 30 s of the time-outs"
  [ "$(_requests)" = 1 ] || e2e_fail "$(_requests) requests, expected 1"
  e2e_key Return
  _update_server_stop
}

case_update_check_takes_only_an_address() {
  _settings_of_an_earlier_run
  _update_server 90
  e2e_start_vandel_closed
  # An address with quotes and blanks reaches the browser whole, percent-encoded, as one argument.
  _update_answer quote
  e2e_run_line '\u'
  e2e_answer Confirm 'New version is available. Go to download page?' Return
  e2e_wait_opened 'http://downloads.example/a%22%20--evil%20%22b'
  # A text that is no address is a failure, not a question.
  _update_answer text
  e2e_run_line '\u'
  e2e_answer Vandel "$UPDATE_FAILED" Return
  # A body that never ends is read no further than 4 KB: the failure comes long before the time-outs.
  _update_answer endless
  local asked=$SECONDS
  e2e_run_line '\u'
  e2e_wait_message Vandel "$UPDATE_FAILED"
  local waited=$((SECONDS - asked))
  [ $waited -le 15 ] || e2e_fail "the endless reply was read for $waited s"
  e2e_key Return
  e2e_sentinel
  e2e_check "only the encoded address opened" e2e_log_is \
    "\"$E2E_SHELLLOG\" \"http://downloads.example/a%22%20--evil%20%22b\"" \
    "\"$E2E_SHELLLOG\" \"http://www.google.com/search?q=sentinel&ie=utf-8&oe=utf-8\""
  e2e_check "the program goes on" e2e_vandel_running
  _update_server_stop
}

# --- the about box -------------------------------------------------------------------------------------

_about_window() { xdotool search --onlyvisible --name '^Vandrel 1\.0$' 2>/dev/null | head -n 1 | grep .; }
# Fully opaque, the window has no opacity property at all.
_about_opacity() {
  local id
  id=$(_about_window) || return 1
  if xprop -id "$id" _NET_WM_WINDOW_OPACITY | grep -q 'not found'; then echo 255; else e2e_opacity "$id"; fi
}

# The box at the centre, our picture on its grey, the link in the lower band.
_shows_about_box() {
  local x=$(((E2E_SCREEN_WIDTH - 500) / 2)) y=$(((E2E_SCREEN_HEIGHT - 400) / 2))
  e2e_area_is "$1" "$x" "$y" 500 30 424242 &&
    e2e_colours "$1" $((x + 186)) $((y + 44)) 128 128 | grep -qx f08a24 &&
    e2e_colours "$1" $((x + 16)) $((y + 368)) 100 14 | grep -qx d6d6d6 &&
    e2e_colours "$1" $((x + 188)) $((y + 313)) 129 24 | grep -qx d6d6d6
}

case_about_box_fades_in_and_out() {
  _settings_of_an_earlier_run
  e2e_reg_set "$SETTINGS" VandrelWebHost vandrel.test
  e2e_start_vandel_closed
  e2e_run_line '\about'
  e2e_wait "the about box" _about_window >/dev/null
  # Seen on its way in (Wine hands the alpha to X as the window's opacity), then whole.
  local steps="" opacity deadline=$((SECONDS + E2E_TIMEOUT))
  until [ "${opacity:-}" = 255 ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the about box did not become opaque: $steps"
    opacity=$(_about_opacity)
    steps+=" $opacity"
  done
  [ "$(tr ' ' '\n' <<<"$steps" | grep -cvxE '0|255|')" -gt 0 ] || e2e_fail "no step of the fade-in seen: $steps"
  _wait_drawn about _shows_about_box
  local id x y
  id=$(_about_window)
  read -r x y _ _ < <(e2e_geometry "$id")
  [ "$x $y" = "$(((E2E_SCREEN_WIDTH - 500) / 2)) $(((E2E_SCREEN_HEIGHT - 400) / 2))" ] ||
    e2e_fail "the about box at ($x, $y), not centred"
  # The link opens the site, and the box fades out.
  xdotool mousemove $((x + 20)) $((y + 373)) click 1
  e2e_wait_opened 'http://vandrel.test/vandrel/'
  e2e_wait "the about box to fade out" eval '! _about_window >/dev/null'

  # "Check for updates...": the check's box first, the box opaque meanwhile, then the fade-out.
  _update_server 60
  _update_answer uptodate
  e2e_run_line '\about'
  e2e_wait "the about box again" eval '[ "$(_about_opacity)" = 255 ]'
  xdotool mousemove $((x + 250)) $((y + 325)) click 1
  e2e_wait_message Vandel 'Your version is up to date.'
  [ "$(_about_opacity)" = 255 ] || e2e_fail "the about box faded while the check's box was open"
  e2e_key Return
  e2e_wait "the about box to fade out after the check" eval '! _about_window >/dev/null'
  _update_server_stop
}
