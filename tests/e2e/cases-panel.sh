# End-to-end cases of the manager panel's pages: adding, editing, finding and deleting shortcuts, the
# notes with their auto save and dialogs, the help and info pages.

PANEL_WIDTH=376
PANEL_TOP=1 # below the closed bar

# The panel: the window at the left edge below the bar, 376 wide.
_panel_shown() { e2e_windows | awk -v t=$PANEL_TOP -v w=$PANEL_WIDTH '$2 == 0 && $3 == t && $4 == w { f = 1 } END { exit !f }'; }
_panel_hidden() { ! _panel_shown; }
_open_page() { # LINE
  e2e_run_line "$1"
  e2e_wait "the manager panel" _panel_shown
}
# A click at (X, Y) of the panel's client area.
_panel_click() { xdotool mousemove "$1" $((PANEL_TOP + $2)) click 1; }
_close_panel() {
  _panel_click $((PANEL_WIDTH - 8)) 8
  e2e_wait "the panel closed" _panel_hidden
}

_commands_has() { tr -d '\r\n' <"$E2E_DATA/commands.xml" | grep -qF -- "$1"; }
_commands_lacks() { ! _commands_has "$1"; }
_file_is() { # PATH BYTES (printf format)
  local want
  want=$(printf "$2" | od -An -c)
  [ -f "$1" ] && [ "$(od -An -c <"$1")" = "$want" ]
}

# The standard confirmation showing a text that begins with TEXT (as Wine's trace writes it).
_question_shown() {
  grep -qF "trace:msgbox:MSGBOX_OnInit L\"$1" "$E2E_DIR/vandel.out" 2>/dev/null &&
    xdotool search --name '^Confirm$' >/dev/null 2>&1
}

_window_named() { xdotool search --name "^$1\$" >/dev/null 2>&1; }

# A file dialog of the given title: the file name box has the focus; a full path and Enter choose.
_choose_in_dialog() { # TITLE PATH
  e2e_wait "the dialog \"$1\"" _window_named "$1"
  sleep 0.5
  e2e_type "$2"
  e2e_key Return
}

case_add_page_adds_a_shortcut() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  _open_page '\a'
  e2e_type 'C:\e2e\ShellLog.exe'
  e2e_key Tab Tab # the parameters, then the first command row
  e2e_type 'zqa'
  e2e_key Return # a second row, focused
  e2e_type 'zqb'
  e2e_key Tab Return # the Add button's keyboard stand-in
  e2e_answer Vandel 'Adding succesfull.' Return
  e2e_wait "the shortcut in commands.xml" _commands_has \
    '<path>C:\e2e\ShellLog.exe</path><param/><commands><command>zqa</command><command>zqb</command></commands>'
  _close_panel
  # The bar completes the new words: "zq" becomes "zqa", which then opens the target.
  e2e_hotkey_opens
  e2e_key BackSpace
  e2e_type 'zq'
  e2e_key Return
  e2e_wait_bar_closed
  e2e_wait "the logger started by its new word" _e2e_log_has "\"$E2E_SHELLLOG\""
}

case_edit_page_edits_finds_and_deletes() {
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\ShellLog.exe' '' logger)$(_shortcut 'C:\e2e' '' e2efolder lg)"
  e2e_start_vandel_closed
  _open_page '\e'
  # The find box completes "lg" from the words and Enter selects its shortcut, the second.
  e2e_type 'lg'
  e2e_key Return
  e2e_key Tab Tab # the list, then the path box
  e2e_key ctrl+a
  e2e_type 'C:\e2e\doc.vtest'
  e2e_key Tab Tab Return # the parameters, then the first save's stand-in
  e2e_wait "the new path saved" _commands_has '<path>C:\e2e\doc.vtest</path><param/><commands><command>e2efolder</command><command>lg</command>'
  # The grid: Down on the last row adds one and edits it.
  e2e_key Tab Down Down
  sleep 0.3
  e2e_type 'fresh'
  e2e_key Return
  e2e_key Tab Return # the second save's stand-in
  e2e_wait "the new word saved" _commands_has '<command>lg</command><command>fresh</command>'
  e2e_key Tab Return # delete, then the question
  e2e_answer Confirm 'Are you sure you want to delete this shortcut?' Return
  e2e_wait "the shortcut deleted" _commands_lacks 'doc.vtest'
  e2e_check "the other shortcut kept" _commands_has '<path>C:\e2e\ShellLog.exe</path>'
}

case_notes_auto_save() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  _open_page '\n'
  _panel_click 100 300 # into the memo
  e2e_key ctrl+End Return
  e2e_type 'typed note'
  _close_panel
  e2e_wait "the notes saved on closing" _file_is "$E2E_DATA/notes.txt" 'a note\r\ntyped note\r\n'
  _open_page '\n'
  _open_page '\h' # the help replaces the notes without saving them
  _close_panel
  e2e_check "the notes unchanged by the help page" _file_is "$E2E_DATA/notes.txt" 'a note\r\ntyped note\r\n'
}

case_notes_dialogs() {
  _settings_of_an_earlier_run
  printf 'one\ntwo\n' >"$E2E_C/e2e/in.txt"
  e2e_start_vandel_closed
  _open_page '\n'
  # The buttons' strip lies below the check box's: 17 + 25 + 15 from the top.
  local y=$((17 + 25 + 15))
  _panel_click $((200 + 28)) $y # "imporet..."
  e2e_wait "the import question" _question_shown 'Importing file into notes will overwrite existing ones!\r To add'
  e2e_key Return
  _choose_in_dialog 'Import to notes' 'C:\e2e\in.txt'
  e2e_wait "the notes imported" _file_is "$E2E_DATA/notes.txt" 'one\r\ntwo\r\n'
  _panel_click $((264 + 28)) $y # "append..."
  _choose_in_dialog 'Import to notes' 'C:\e2e\in.txt'
  e2e_wait "the file appended after two empty lines" _file_is "$E2E_DATA/notes.txt" 'one\r\ntwo\r\n\r\n\r\none\r\ntwo\r\n'
  _panel_click $((136 + 28)) $y # "export..."
  _choose_in_dialog 'Export notes as TXT file' 'C:\e2e\out.txt'
  e2e_wait "the notes exported" _file_is "$E2E_C/e2e/out.txt" 'one\r\ntwo\r\n\r\n\r\none\r\ntwo\r\n'
}

# The lines of text in the column X..X+W from TOP down (HEIGHT pixels, or to the bottom), counted in a
# screenshot: runs of pixel rows with some bright pixels, but not all (those are a grid's lines).
_text_lines() { # SHOT X TOP W [HEIGHT]
  local height=${5:-$((E2E_SCREEN_HEIGHT - $3))}
  convert "$1" -crop "$4x$height+$2+$3" +repage -colorspace gray -threshold 60% -scale "1x$height!" \
    -depth 8 txt:- | awk 'NR > 1 { text = $3 != "#000000" && $3 != "#FFFFFF"; if (text && !before) n++; before = text }
      END { print n + 0 }'
}

case_help_and_info_pages() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  _open_page '\h'
  sleep 0.5
  local shot
  shot=$(e2e_shot help)
  # The help strip (#424242) above the memo, with the help button's picture at its centre.
  e2e_check "the help strip" e2e_pixel_is "$shot" 20 $((PANEL_TOP + 17 + 20)) 424242
  _open_page '\i'
  sleep 0.5
  shot=$(e2e_shot info)
  local rows
  rows=$(_text_lines "$shot" 2 $((PANEL_TOP + 17)) 130)
  [ "$rows" = 31 ] || e2e_fail "the info page shows $rows rows of text, not 31"
}
