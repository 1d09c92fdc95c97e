# End-to-end cases for what is typed after a command word, variables in paths, and the keys beside
# Enter. Uses the helpers of cases.sh.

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
