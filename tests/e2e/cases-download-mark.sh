# End-to-end cases of the question asked before a command file from elsewhere is imported: a dialog of
# the program's own, captioned "Confirm", found by its window and answered with keys; what it shows is
# read from screenshots. A file's mark is the stream that Wine keeps as a file of that name.

_question_window() { xdotool search --onlyvisible --name '^Confirm$' 2>/dev/null | head -n 1; }
_question_open() { [ -n "$(_question_window)" ]; }

# _answer_question KEY: the open question answered with KEY, and gone. A key that reaches it while it
# still takes the focus is lost: it is pressed once more after five seconds.
_answer_question() {
  local tick
  e2e_wait "the question" _question_open
  _e2e_focus_box Confirm
  e2e_key "$1"
  for tick in $(seq 1 50); do _question_open || return 0; sleep 0.1; done
  _e2e_focus_box Confirm
  e2e_key "$1"
  e2e_wait "the question to be answered" eval '! _question_open'
}

# _mark FILE ZONE [HOSTURL]: the mark a browser leaves on FILE (a path of the prefix).
_mark() { printf '[ZoneTransfer]\r\nZoneId=%s\r\nHostUrl=%s\r\n' "$2" "${3:-https://files.example/}" >"$1:Zone.Identifier"; }

# _shows_question SHOT BACKGROUND LIST: the question's window with its background and its list's colour.
_shows_question() {
  local id x y w h colours
  id=$(_question_window) && [ -n "$id" ] || return 1
  read -r x y w h < <(e2e_geometry "$id") || return 1
  colours=$(e2e_colours "$1" "$x" "$y" "$w" "$h")
  grep -qx "$2" <<<"$colours" && grep -qx "$3" <<<"$colours" ||
    { echo "the question at $w x $h+$x+$y has no $2 and $3 in it" >&2; return 1; }
}

# A browser writes the page's whole address into the mark: one of 70,000 characters is too large to be
# read, and is asked about all the same. No imports nothing, Yes imports.
case_command_file_with_a_large_mark_asks_first() {
  _settings_of_an_earlier_run
  mkdir -p "$E2E_C/e2e/files"
  printf 'C:\\e2e\\ShellLog.exe\r\n--page\r\npaged\r\n' >"$E2E_C/e2e/files/page.rcf"
  _mark "$E2E_C/e2e/files/page.rcf" 3 "https://pages.example/$(head -c 70000 /dev/zero | tr '\0' a)"
  [ "$(stat -c %s "$E2E_C/e2e/files/page.rcf:Zone.Identifier")" -gt 70000 ] || e2e_fail "the mark is too small"
  e2e_start_vandel_closed
  _second_start 'C:\e2e\files\page.rcf' >/dev/null
  _wait_drawn large-mark-question _shows_question 333333 424242
  _answer_question Return
  e2e_sentinel
  _stored_words | grep -qx paged && e2e_fail "Enter imported the file whose mark is too large"
  _second_start 'C:\e2e\files\page.rcf' >/dev/null
  _answer_question Escape
  e2e_sentinel
  _stored_words | grep -qx paged && e2e_fail "Escape imported the file whose mark is too large"
  _second_start 'C:\e2e\files\page.rcf' >/dev/null
  _answer_question y
  e2e_wait "the file imported after Yes" eval '_stored_words | grep -qx paged'
}

# The question lists what a file runs and opens, three entries whole and three hundred in a list that
# scrolls, in the program's colours or, while high contrast is on, in the system's.
case_download_question_lists_every_target() {
  _settings_of_an_earlier_run
  local key='HKCU\Control Panel\Colors' i
  e2e_reg_set "$key" Window "255 255 255"
  e2e_reg_set "$key" WindowText "0 0 0"
  e2e_reg_set "$key" ButtonFace "255 255 160"
  mkdir -p "$E2E_C/e2e/files" "$E2E_C/Users/Public"
  {
    printf 'C:\\e2e\\doc.vtest\r\n\r\nreadme\r\n'
    printf 'C:\\Users\\Public\\x.exe\r\n\r\nnotepad\r\n'
    printf 'C:\\e2e\\ShellLog.exe\r\n--from-a-very-long-folder-name-%s\r\ntool, t\xe2\x80\xaeexe.txt\r\n' "$(head -c 150 /dev/zero | tr '\0' x)"
    printf 'www.news.example\r\n\r\nnews\r\n'
  } >"$E2E_C/e2e/files/three.rcf"
  _mark "$E2E_C/e2e/files/three.rcf" 3
  for i in $(seq 1 300); do printf 'C:\\tools\\t%s.exe\r\n-n %s\r\nw%s\r\n' "$i" "$i" "$i"; done >"$E2E_C/e2e/files/many.rcf"
  _mark "$E2E_C/e2e/files/many.rcf" 4
  e2e_start_vandel_closed
  _second_start 'C:\e2e\files\three.rcf' >/dev/null
  _wait_drawn question-3 _shows_question 333333 424242
  _switch_high_contrast on
  _wait_drawn question-3-high-contrast _shows_question ffffa0 ffffff
  _switch_high_contrast off
  _wait_drawn question-3-again _shows_question 333333 424242
  _answer_question Escape
  _second_start 'C:\e2e\files\many.rcf' >/dev/null
  _wait_drawn question-300 _shows_question 333333 424242
  local id x y w h
  id=$(_question_window) && [ -n "$id" ] || e2e_fail "no question"
  read -r x y w h < <(e2e_geometry "$id") || e2e_fail "no question"
  [ "$h" -lt $((E2E_SCREEN_HEIGHT / 2)) ] || e2e_fail "the question of 300 entries is $h pixels high"
  _answer_question Return
  e2e_sentinel
  _stored_words | grep -qx -e notepad -e w1 && e2e_fail "a declined file was imported"
  return 0
}
