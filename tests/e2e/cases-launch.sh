# End-to-end cases for what is typed after a command word, variables in paths, the keys beside Enter
# and the focus when the bar closes. Uses the helpers of cases.sh.

case_typed_arguments() {
  _settings_of_an_earlier_run "$(_shortcut 'http://w.example/wiki/{*}' '' wiki)$(
    _shortcut '%SystemDrive%\e2e\ShellLog.exe' '--to {1} --all {*}' say)"
  e2e_start_vandel_closed
  # Encoded in the address: the blanks, the ampersand and the quotes stay inside its one argument.
  e2e_run_line 'wiki red fox & "more"'
  e2e_wait_opened 'http://w.example/wiki/red%20fox%20%26%20%22more%22'
  # Quoted in the parameters, the program's path found through the variable.
  e2e_run_line 'say ann hi "there" --x'
  e2e_wait "the program to get what was typed" _e2e_log_has \
    "\"$E2E_SHELLLOG\" --to ann --all \"ann hi \\\"there\\\" --x\""
}

# Wine shows a process's Windows command line, as its arguments were read, as its title.
# _explorer_selecting PATH: the process id of Explorer started to show PATH selected in its folder.
_explorer_selecting() {
  ps -eo pid=,args= | WANT="C:\\windows\\explorer.exe /select,$1" awk '
    { pid = $1; sub(/^ *[0-9]+ /, "") } $0 == ENVIRON["WANT"] { print pid; found = 1 } END { exit !found }'
}
_explorer_shows() { _explorer_selecting "$1" >/dev/null; }

case_show_in_folder() {
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\doc.vtest' '' doc)"
  e2e_start_vandel_closed
  e2e_hotkey_opens
  e2e_type doc
  e2e_key ctrl+Return
  e2e_wait_bar_closed
  e2e_wait "Explorer started with the document selected" _explorer_shows 'C:\e2e\doc.vtest'
  # Its window would take the keys meant for the bar.
  kill $(_explorer_selecting 'C:\e2e\doc.vtest')
  e2e_sentinel
  e2e_check "the document itself was not opened" e2e_log_is \
    "\"$E2E_SHELLLOG\" \"http://www.google.com/search?q=sentinel&ie=utf-8&oe=utf-8\""
}

# A window of another program that logs its activation (FocusLog.exe): started, clicked, and active.
_focus_log_in_front() {
  cp "${FOCUSLOG_EXE:-$E2E_BUILD/tests/e2e/FocusLog.exe}" "$E2E_C/e2e/FocusLog.exe" || e2e_fail "no FocusLog.exe"
  wine 'C:\e2e\FocusLog.exe' >/dev/null 2>&1 &
  e2e_wait "the focus log's window" eval 'xdotool search --name "^Focus log\$" >/dev/null'
  local x y w h
  read -r x y w h < <(e2e_geometry "$(xdotool search --name '^Focus log$' | head -n 1)")
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
  e2e_wait "the focus log's window active" _focus_log_is active
}
# _focus_log_is STATE: the window's last change of activation was to STATE ("active" or "inactive").
_focus_log_is() { [ "$(tr -d '\r' <"$E2E_C/e2e/focus.log" 2>/dev/null | tail -n 1)" = "$1" ]; }

case_focus_given_back() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  _focus_log_in_front
  # Esc, and an empty line, give the focus back to the window that had it.
  e2e_hotkey_opens
  e2e_wait "the bar to take the focus" _focus_log_is inactive
  e2e_type "abc"
  e2e_key Escape
  e2e_wait_bar_closed
  e2e_wait "the window active again after Esc" _focus_log_is active
  e2e_hotkey_opens
  e2e_wait "the bar to take the focus" _focus_log_is inactive
  e2e_key BackSpace Return
  e2e_wait_bar_closed
  e2e_wait "the window active again after an empty line" _focus_log_is active
}
