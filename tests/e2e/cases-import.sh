# End-to-end cases of "\import": another launcher's file, made here from what each launcher's own
# documentation and sources say of it, imported through the question and the box after it, and its
# words then opening their targets with what is typed after them. Uses the helpers of cases.sh,
# cases-download-mark.sh (the question) and cases-typed-text.sh (the arguments' log).

_ROAMING_OF_PREFIX() { dirname "$E2E_DATA"; }

# _answer_report TEXT: the plain box whose text holds TEXT, answered with Enter.
_report_shown() {
  grep -F 'trace:msgbox:MSGBOX_OnInit' "$E2E_DIR/vandel.out" 2>/dev/null | grep -qF -- "$1"
}
_answer_report() {
  e2e_wait "a box holding \"$1\"" _report_shown "$1"
  e2e_wait "the box's window" eval 'xdotool search --onlyvisible --name "^Vandel\$" >/dev/null 2>&1'
  _e2e_focus_box Vandel
  e2e_key Return
  e2e_wait "the box answered" eval '! xdotool search --onlyvisible --name "^Vandel\$" >/dev/null 2>&1'
}

# _import LINE REPORT: the line typed, its question (in the program's colours) answered Yes, and the box
# after it holding REPORT.
_import() {
  e2e_run_line "$1"
  _wait_drawn "question-${1##*\\}" _shows_question 333333 424242
  _answer_question y
  _answer_report "$2"
}

_launcher_files() {
  mkdir -p "$E2E_C/e2e/import"
  cat >"$E2E_C/e2e/import/Settings.json" <<'JSON'
{"SearchSources": [
  {"Title": "Wiki", "ActionKeyword": "wq", "Icon": "wiki.png", "Url": "https://wiki.example/w?q={q}", "Enabled": true},
  {"Title": "Off", "ActionKeyword": "off", "Url": "https://off.example/{q}", "Enabled": false}
], "EnableSuggestion": false}
JSON
  printf '{"Data": [{"Name": "bk", "Bookmark": "https://maps.example/{from}/{to}", "Type": "web"}]}\r\n' \
    >"$E2E_C/e2e/import/bookmarks.json"
  printf '[main]\r\nmax_results = 100\r\n\r\n[cmd/ka]\r\ncmd = "C:\\e2e\\ArgsLog.exe" -k {{*}}\r\n' \
    >"$E2E_C/e2e/import/apps.ini"
  printf '[General]\r\nversion=249\r\n\r\n[runner]\r\nversion=2\r\ncmds\\1\\name=la\r\n%s\r\n%s\r\ncmds\\size=1\r\n' \
    'cmds\1\file=C:\\e2e\\ArgsLog.exe' 'cmds\1\args=-l $$' >"$E2E_C/e2e/import/launchy.ini"
}

case_import_of_each_launchers_file() {
  _typed_text_helpers
  _launcher_files
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  _import '\import c:\e2e\import\settings.json' 'Added 1 command word: wq.\nSkipped 1: off (it is disabled).'
  _import '\import c:\e2e\import\bookmarks.json' 'Added 1 command word: bk.'
  _import '\import c:\e2e\import\apps.ini' 'Added 1 command word: ka.'
  _import '\import c:\e2e\import\launchy.ini' 'Added 1 command word: la.'
  e2e_shot imported >/dev/null
  e2e_run_line 'wq red fox'
  e2e_wait_opened 'https://wiki.example/w?q=red%20fox'
  e2e_run_line 'bk here there'
  e2e_wait_opened 'https://maps.example/here/there'
  e2e_run_line 'ka red fox'
  _wait_log args.log -k 'red fox' --
  e2e_run_line 'la x /y'
  _wait_log args.log -k 'red fox' -- -l 'x /y' --
}

# What is none of the formats is refused in a box naming what was expected, and nothing is written.
case_import_refuses_another_file() {
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\ShellLog.exe' '' kept)"
  mkdir -p "$E2E_C/e2e/import"
  printf 'C:\\e2e\\ShellLog.exe\r\n\r\nrcf\r\n' >"$E2E_C/e2e/import/tools.rcf"
  local before
  before=$(md5sum <"$E2E_DATA/commands.xml")
  e2e_start_vandel_closed
  e2e_run_line '\import c:\e2e\import\tools.rcf'
  _answer_report 'was not imported. It reads neither as JSON nor as INI: at line 1'
  e2e_sentinel
  e2e_check "commands.xml was written" test "$(md5sum <"$E2E_DATA/commands.xml")" = "$before"
}

# "\import" alone: the dialog starts in the folder where Launchy keeps its file, so its name alone
# imports it.
case_import_dialog_starts_in_the_launchers_folder() {
  _typed_text_helpers
  _launcher_files
  _settings_of_an_earlier_run
  mkdir -p "$(_ROAMING_OF_PREFIX)/Launchy"
  cp "$E2E_C/e2e/import/launchy.ini" "$(_ROAMING_OF_PREFIX)/Launchy/launchy.ini"
  e2e_start_vandel_closed
  e2e_run_line '\import'
  local dialog
  e2e_wait "the file dialog" eval 'xdotool search --onlyvisible --name "^Import another launcher.s keywords\$" >/dev/null 2>&1'
  dialog=$(xdotool search --onlyvisible --name "^Import another launcher.s keywords\$" | head -n 1)
  _wait_drawn import-dialog true
  xdotool windowfocus --sync "$dialog" 2>/dev/null
  e2e_type 'launchy.ini'
  e2e_key Return
  _answer_question y
  _answer_report 'Added 1 command word: la.'
  e2e_run_line 'la dir'
  _wait_log args.log -l dir --
}
