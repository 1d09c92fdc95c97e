# End-to-end cases of notes.txt changed from outside while the notes page is open, as a sync program
# brings another machine's notes into the data folder of the user's choice. Uses the helpers of the
# panel's and the synced folder's cases.

# The data folder a sync program keeps alike, with "a note" in its notes.txt.
_synced_notes_folder() {
  _settings_of_an_earlier_run
  e2e_reg_set "$SETTINGS" VandrelDataFolder 'C:\sync\Vandrel'
  E2E_DATA=$E2E_C/sync/Vandrel
  mkdir -p "$E2E_DATA"
  _commands_xml ''
  printf 'a note\r\n' >"$E2E_DATA/notes.txt"
}

# The memo's top, below the title strip and the notes page's two strips: as many lines of text as it
# shows there.
_memo_lines() { _text_lines "$(e2e_shot memo)" 4 $((PANEL_TOP + 17 + 25 + 31 + 2)) 300 200; }
_memo_shows_lines() { [ "$(_memo_lines)" = "$1" ]; }

# The whole file matches the Python regular expression (over its bytes, CR LF included).
_file_matches() { # PATH PATTERN
  python3 -c 'import re, sys; sys.exit(not re.fullmatch(sys.argv[2].encode(), open(sys.argv[1], "rb").read()))' "$1" "$2"
}

case_notes_shown_as_changed_outside() {
  _synced_notes_folder
  e2e_start_vandel_closed
  _open_page '\n'
  e2e_wait "the notes shown" _memo_shows_lines 1
  # Another machine's version put in place by a rename, as a sync program does.
  printf 'from the other machine\r\nsecond line\r\nthird line\r\n' >"$E2E_DATA/.notes.sync"
  mv "$E2E_DATA/.notes.sync" "$E2E_DATA/notes.txt"
  local start
  start=$(date +%s%N)
  e2e_wait "the memo to show the other machine's notes" _memo_shows_lines 3
  local shown=$((($(date +%s%N) - start) / 1000000))
  e2e_note "the other machine's notes shown after $shown ms"
  [ $shown -le 2000 ] || e2e_fail "the other machine's notes took $shown ms to show"
  e2e_shot followed >/dev/null
  # What is typed now goes after the notes shown: the save at closing writes over the file it showed.
  _panel_click 100 300
  e2e_key ctrl+End Return
  e2e_type 'typed here'
  _close_panel
  e2e_wait "the notes saved on closing" _file_is "$E2E_DATA/notes.txt" \
    'from the other machine\r\nsecond line\r\nthird line\r\ntyped here\r\n'
  e2e_check "the replaced notes kept" _file_is "$E2E_DATA/notes.txt.bak" \
    'from the other machine\r\nsecond line\r\nthird line\r\n'
}

case_notes_edited_and_changed_outside_keep_both() {
  _synced_notes_folder
  e2e_start_vandel_closed
  _open_page '\n'
  _panel_click 100 300
  e2e_key ctrl+End Return
  e2e_type 'typed note'
  e2e_wait "the typed line shown" _memo_shows_lines 2
  # Another machine's notes, written into the file in place, while the memo is being edited.
  printf 'their note\r\n' >"$E2E_DATA/notes.txt"
  sleep 2
  e2e_check "the memo kept what was typed" _memo_shows_lines 2
  _close_panel
  e2e_wait "both texts saved on closing" _file_matches "$E2E_DATA/notes.txt" \
    'a note\r\ntyped note\r\n\r\nnotes.txt as changed outside Vandrel, \d{4}-\d\d-\d\d \d\d:\d\d:\r\ntheir note\r\n'
  e2e_check "the replaced notes kept" _file_is "$E2E_DATA/notes.txt.bak" 'their note\r\n'
  _open_page '\n'
  e2e_wait "the merged notes shown, the line of the kept text unwrapped" _memo_shows_lines 4
  e2e_shot merged >/dev/null
}
