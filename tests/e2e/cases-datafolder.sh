# End-to-end cases for a data folder in a hostile state, and for addresses that try to break out of the
# shell's "%1". Each table row starts the program afresh on the folder the row prepares and checks what
# the user is told and what is left on disk. Uses the helpers of cases.sh.

DATA_WIN="C:\\users\\$(id -un)\\AppData\\Roaming\\Vandrel1.0"
SHELL_FOLDERS='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders'
OUR_TEMPORARY_FILE='^(commands\.xml|commands\.xml\.bak|notes\.txt)\.[0-9a-f]{16}\.tmp$'

# The text of the message box of this start, with Wine's doubled backslashes and "\n" undone (a long run
# is broken into lines). A doubled backslash goes first, so that "\\notes.txt" stays a backslash and "n".
_box_text() {
  sed -n 's/.*trace:msgbox:MSGBOX_OnInit L"\(.*\)"$/\1/p' "$E2E_DIR/vandel.out" | tail -n 1 |
    sed -e 's/\\\\/\x01/g' -e 's/\\n/\n/g' -e 's/\\"/"/g' -e 's/\x01/\\/g'
}
# _box_up [CAPTION]: a message box of that caption (the program's title unless told) is showing.
_box_up() { grep -q 'trace:msgbox:MSGBOX_OnInit' "$E2E_DIR/vandel.out" && xdotool search --onlyvisible --name "^${1:-Vandel}\$" >/dev/null; }
_boxes_shown() { grep -c 'trace:msgbox:MSGBOX_OnInit' "$E2E_DIR/vandel.out"; }

# _start_row: a new start on the folder as the row left it; the previous start's output goes.
_start_row() {
  : >"$E2E_DIR/vandel.out"
  e2e_start_vandel
}

# _expect_box TEXT: the start shows one box with TEXT (line breaks removed); Enter closes it.
_expect_box() {
  e2e_wait "a message box" _box_up
  local text
  text=$(_box_text | tr -d '\n')
  e2e_note "box: $text"
  [ "$text" = "$1" ] || e2e_fail "the box says \"$text\", expected \"$1\""
  e2e_key Return
  e2e_wait "the box to close" eval '! xdotool search --onlyvisible --name "^Vandel\$" >/dev/null'
}

_expect_no_box() {
  e2e_wait_bar_closed
  e2e_sentinel
  ! grep -q 'MSGBOX_OnInit' "$E2E_DIR/vandel.out" || e2e_fail "a message box: $(_box_text)"
}

_end_row() {
  e2e_bar_open || e2e_hotkey_opens
  e2e_type '\x'
  e2e_key Return
  e2e_wait "the program to end" eval '! e2e_vandel_running'
}

_listing() { (cd "$1" && find . | sort); }
_our_temporary_files() { ls -A "$E2E_DATA" | grep -E "$OUR_TEMPORARY_FILE"; }

# _mount_data SIZE: a volume of SIZE kB of its own on the data folder.
_mount_data() {
  mkdir -p "$E2E_DATA"
  mount -t tmpfs -o "size=$1k" vandrel-e2e "$E2E_DATA" 2>/dev/null || return 1
  MOUNTED=$E2E_DATA
}
_unmount_data() { [ -z "${MOUNTED:-}" ] || { umount -l "$MOUNTED" && MOUNTED=; }; }
# The case's end, with its status kept: a volume still mounted goes first.
_unmount_and_end() {
  local status=$?
  _unmount_data
  (exit $status)
  _e2e_end
}

SHORTCUT_DOC='<shortcut><path>C:\e2e\doc.vtest</path><param></param><commands><command>doc</command></commands></shortcut>'

row_backup_only() {
  _settings_of_an_earlier_run "$SHORTCUT_DOC"
  mv "$E2E_DATA/commands.xml" "$E2E_DATA/commands.xml.bak"
  _start_row
  _expect_box "commands.xml was missing. The shortcuts were restored from commands.xml.bak."
  e2e_wait_bar_closed
  e2e_run_line doc
  e2e_wait_opened 'C:\e2e\doc.vtest'
  e2e_check "commands.xml is the backup" cmp "$E2E_DATA/commands.xml" "$E2E_DATA/commands.xml.bak"
}

# A commands.xml cut short beside a good backup: Yes (the default) restores the backup, the damaged file is
# kept beside it under a name of its own, and the backup's shortcut works.
row_damaged_with_backup() {
  _settings_of_an_earlier_run "$SHORTCUT_DOC"
  cp "$E2E_DATA/commands.xml" "$E2E_DATA/commands.xml.bak"
  head -c 60 "$E2E_DATA/commands.xml.bak" >"$E2E_DATA/commands.xml"
  local damaged text kept
  damaged=$(sha1sum <"$E2E_DATA/commands.xml")
  _start_row
  e2e_wait "the offer to restore" _box_up Confirm
  text=$(_box_text | tr -d '\n')
  e2e_note "box: $text"
  [[ "$text" == "commands.xml cannot be read:$DATA_WIN\\commands.xml: "*" (line 2)Restore the shortcuts from commands.xml.bak? The damaged file is kept beside it under another name." ]] ||
    e2e_fail "the offer says \"$text\""
  e2e_key Return
  e2e_wait "the box that tells what was done" eval '[ "$(_boxes_shown)" -ge 2 ] && _box_up'
  text=$(_box_text | tr -d '\n')
  e2e_note "box: $text"
  kept=$(sed -n 's/^The damaged commands\.xml was kept as \(commands\.xml\.damaged-[0-9]\{8\}-[0-9]\{6\}\)\. The shortcuts were restored from commands\.xml\.bak\.$/\1/p' <<<"$text")
  [ -n "$kept" ] || e2e_fail "the box says \"$text\""
  e2e_key Return
  e2e_wait_bar_closed
  e2e_run_line doc
  e2e_wait_opened 'C:\e2e\doc.vtest'
  e2e_check "commands.xml is the backup" cmp "$E2E_DATA/commands.xml" "$E2E_DATA/commands.xml.bak"
  [ "$(sha1sum <"$E2E_DATA/$kept")" = "$damaged" ] || e2e_fail "$kept is not the damaged file"
}

row_leftover_temporary_files() {
  _settings_of_an_earlier_run "$SHORTCUT_DOC"
  printf '<vandel><short' >"$E2E_DATA/commands.xml.0123456789abcdef.tmp"
  cp "$E2E_DATA/commands.xml" "$E2E_DATA/commands.xml.bak.00000000000000ff.tmp"
  printf 'half a no' >"$E2E_DATA/notes.txt.fedcba9876543210.tmp"
  echo "the user's own" >"$E2E_DATA/commands.xml.old.tmp"
  local before
  before=$(sha1sum <"$E2E_DATA/commands.xml")
  _start_row
  _expect_no_box
  [ -z "$(_our_temporary_files)" ] || e2e_fail "temporary files left: $(_our_temporary_files)"
  e2e_check "the user's own .tmp file kept" test -f "$E2E_DATA/commands.xml.old.tmp"
  [ "$(sha1sum <"$E2E_DATA/commands.xml")" = "$before" ] || e2e_fail "commands.xml was changed"
}

row_folder_named_commands_xml() {
  _settings_of_an_earlier_run
  rm "$E2E_DATA/commands.xml"
  mkdir "$E2E_DATA/commands.xml"
  echo "inside" >"$E2E_DATA/commands.xml/kept.txt"
  local before
  before=$(_listing "$E2E_DATA")
  _start_row
  _expect_box "Cannot open file \"$DATA_WIN\\commands.xml\". A folder has that name."
  [ "$(_listing "$E2E_DATA")" = "$before" ] || e2e_fail "the data folder changed: $(_listing "$E2E_DATA")"
}

# An empty commands.xml with no copy to restore: the error box names it, and nothing is written.
row_damaged_without_backup() {
  _settings_of_an_earlier_run "$SHORTCUT_DOC"
  : >"$E2E_DATA/commands.xml"
  local before text
  before=$(_listing "$E2E_DATA"; cd "$E2E_DATA" && sha1sum commands.xml)
  _start_row
  e2e_wait "a message box" _box_up
  text=$(_box_text | tr -d '\n')
  e2e_note "box: $text"
  [[ "$text" == "$DATA_WIN\\commands.xml: "* ]] || e2e_fail "the box says \"$text\""
  [ "$(_boxes_shown)" = 1 ] || e2e_fail "more than the error box: $(_box_text)"
  e2e_key Return
  e2e_wait "the box to close" eval '! xdotool search --onlyvisible --name "^Vandel\$" >/dev/null'
  [ "$(_listing "$E2E_DATA"; cd "$E2E_DATA" && sha1sum commands.xml)" = "$before" ] ||
    e2e_fail "the data folder changed: $(_listing "$E2E_DATA")"
}

# A commands.xml whose document would take more than eight times the file's size in memory (a record of
# empty elements, four bytes for a node of 32): the error box names the file, the limit and the line, and
# nothing is written.
row_document_beyond_its_memory() {
  _settings_of_an_earlier_run "$SHORTCUT_DOC"
  python3 -c 'import sys; sys.stdout.write("<vandel><r>" + "<s/>" * 2200000 + "</r></vandel>")' \
    >"$E2E_DATA/commands.xml"
  local before limit
  before=$(_listing "$E2E_DATA"; cd "$E2E_DATA" && sha1sum commands.xml)
  limit=$(($(wc -c <"$E2E_DATA/commands.xml") * 8 >> 20))
  _start_row
  e2e_wait "a message box" _box_up
  e2e_shot document-beyond-its-memory >/dev/null
  _expect_box "$DATA_WIN\\commands.xml: the document needs more than $limit MB of memory, the most one of its size may take (line 1)"
  [ "$(_listing "$E2E_DATA"; cd "$E2E_DATA" && sha1sum commands.xml)" = "$before" ] ||
    e2e_fail "the data folder changed: $(_listing "$E2E_DATA")"
}

row_read_only_volume() {
  if ! _mount_data 64; then
    e2e_note "not run: no tmpfs can be mounted here"
    return 2
  fi
  mount -o remount,ro "$E2E_DATA"
  _start_row
  e2e_wait "a message box" _box_up
  local text
  text=$(_box_text | tr -d '\n')
  e2e_note "box: $text"
  [[ "$text" == "Cannot create file \"$DATA_WIN\\commands.xml\". "* ]] || e2e_fail "the box says \"$text\""
  e2e_key Return
  [ -z "$(ls -A "$E2E_DATA")" ] || e2e_fail "something was written: $(ls -A "$E2E_DATA")"
}

row_full_disk() {
  if ! _mount_data 64; then
    e2e_note "not run: no tmpfs can be mounted here"
    return 2
  fi
  printf '<?xml version="1.0" ?>\r\n<vandel>%s</vandel>\r\n' "$SHORTCUT_DOC" >"$E2E_DATA/commands.xml.bak"
  dd if=/dev/zero of="$E2E_DATA/filler" bs=1k count=1024 2>/dev/null
  local before
  before=$(cd "$E2E_DATA" && sha1sum commands.xml.bak filler)
  _start_row
  _expect_box "Cannot create file \"$DATA_WIN\\commands.xml\". Disk full."
  [ "$(cd "$E2E_DATA" && ls -A | sort | tr '\n' ' ')" = "commands.xml.bak filler " ] ||
    e2e_fail "the full volume holds: $(ls -A "$E2E_DATA")"
  [ "$(cd "$E2E_DATA" && sha1sum commands.xml.bak filler)" = "$before" ] || e2e_fail "the backup was changed"
}

# The application-data folder becomes one so deep that commands.xml in it has a path of 272 characters or
# more; DEEP_DATA is its data folder (Unix), DEEP_DATA_WIN the same for Windows.
_deep_application_data() {
  local deep='C:\deep' unix=$E2E_C/deep level
  for level in 1 2 3; do
    deep+="\\$(printf "level$level-%.0s" {1..10})"
    unix+="/$(printf "level$level-%.0s" {1..10})"
  done
  while [ ${#deep} -lt 250 ]; do deep+='x' unix+='x'; done
  rm -rf "$E2E_C/deep"
  mkdir -p "$unix/Vandrel1.0"
  e2e_reg_set "$SHELL_FOLDERS" AppData "$deep"
  DEEP_DATA=$unix/Vandrel1.0 DEEP_DATA_WIN=$deep\\Vandrel1.0
  [ ${#DEEP_DATA_WIN} -ge 260 ] || e2e_fail "the path is only ${#DEEP_DATA_WIN} characters"
}

# Saving, backup and recovery work in a data folder beyond MAX_PATH.
row_deep_data_folder() {
  _deep_application_data
  local data=$DEEP_DATA
  printf '<?xml version="1.0" ?>\r\n<vandel>%s</vandel>\r\n' "$SHORTCUT_DOC" >"$data/commands.xml.bak"
  _start_row
  _expect_box "commands.xml was missing. The shortcuts were restored from commands.xml.bak."
  e2e_wait_bar_closed
  e2e_run_line doc
  e2e_wait_opened 'C:\e2e\doc.vtest'
  e2e_check "commands.xml restored in the deep folder" cmp "$data/commands.xml" "$data/commands.xml.bak"
  e2e_check "notes.txt made in the deep folder" test -f "$data/notes.txt"
}

# A notes.txt above 16 MB is refused unread at the start, with a box that says so, and the shortcuts
# work; the notes page refuses it again rather than show empty notes that a save would put over it.
row_notes_file_too_large() {
  _settings_of_an_earlier_run "$SHORTCUT_DOC"
  head -c $((17 << 20)) /dev/zero | tr '\0' 'n' >"$E2E_DATA/notes.txt"
  local before refusal="The notes file \"$DATA_WIN\\notes.txt\" is larger than 16 MB and was not read: the notes are not saved over it."
  before=$(sha1sum <"$E2E_DATA/notes.txt")
  _start_row
  e2e_wait "a message box" _box_up
  e2e_shot notes-too-large >/dev/null
  _expect_box "$refusal"
  e2e_wait_bar_closed
  e2e_run_line doc
  e2e_wait_opened 'C:\e2e\doc.vtest'
  : >"$E2E_DIR/vandel.out"
  e2e_run_line '\n'
  _expect_box "$refusal"
  [ "$(sha1sum <"$E2E_DATA/notes.txt")" = "$before" ] || e2e_fail "notes.txt was changed"
}

# An error box naming a deep path is no wider than the screen: the path wraps.
row_deep_path_in_an_error_box() {
  _deep_application_data
  mkdir "$DEEP_DATA/commands.xml"
  _start_row
  e2e_wait "a message box" _box_up
  local width
  width=$(e2e_windows | awk '$6 == "Vandel" { print $4 }')
  e2e_shot deep-path-box >/dev/null
  [ -n "$width" ] && [ "$width" -lt "$E2E_SCREEN_WIDTH" ] || e2e_fail "the box is $width pixels wide (deep-path-box.png)"
  # Wine's trace shortens a text this long, so only its start is compared.
  local text
  text=$(grep 'trace:msgbox:MSGBOX_OnInit' "$E2E_DIR/vandel.out" | tail -n 1)
  [[ "$text" == *'L"Cannot open file \"C:\\deep\\level1-'* ]] || e2e_fail "the box says $text"
  e2e_key Return
}

# _run_rows ROW...: each row on a fresh data folder; a row that cannot run here says so and is counted.
_run_rows() {
  local row status not_run=0
  for row in "$@"; do
    e2e_note "-- $row"
    rm -rf "$E2E_DATA"
    MOUNTED=
    "$row"
    status=$?
    if [ $status -eq 2 ]; then
      not_run=$((not_run + 1))
      continue
    fi
    _end_row
    _unmount_data
  done
  [ $not_run -eq 0 ] || e2e_note "$not_run rows not run"
}

case_data_folder_recovery() {
  _run_rows row_backup_only row_damaged_with_backup row_leftover_temporary_files row_deep_data_folder
}

case_data_folder_refusals() {
  trap _unmount_and_end EXIT
  _run_rows row_folder_named_commands_xml row_damaged_without_backup row_document_beyond_its_memory \
    row_read_only_volume row_full_disk row_notes_file_too_large \
    row_deep_path_in_an_error_box
}

# What the shell hands the handler of http is one argument: no quote, blank or control character of a
# stored or typed address reaches its command line unencoded. A file named like the site, in the
# current folder, does not stand in for it.
case_addresses_reach_the_shell_encoded() {
  _settings_of_an_earlier_run "$(_shortcut 'http://a.example/&quot; --flag &quot;z' '' quoted)$(_shortcut 'www.example.com' '' site)"
  cp "$SHELLLOG_EXE" "$E2E_C/e2e/www.example.com"
  cd "$E2E_C/e2e" || e2e_fail "no C:\\e2e"
  e2e_start_vandel_closed
  local line address
  while IFS='|' read -r line address; do
    e2e_run_line "$line"
    e2e_wait_opened "$address"
  done <<'EOF'
quoted|http://a.example/%22%20--flag%20%22z
site|http://www.example.com
www.a.example/" --flag "z|http://www.a.example/%22%20--flag%20%22z
g "red" fox|http://www.google.com/search?q=%22red%22+fox&ie=utf-8&oe=utf-8
EOF
  e2e_check "each address reached the handler as one argument, and nothing else ran" e2e_log_is \
    "\"$E2E_SHELLLOG\" \"http://a.example/%22%20--flag%20%22z\"" \
    "\"$E2E_SHELLLOG\" \"http://www.example.com\"" \
    "\"$E2E_SHELLLOG\" \"http://www.a.example/%22%20--flag%20%22z\"" \
    "\"$E2E_SHELLLOG\" \"http://www.google.com/search?q=%22red%22+fox&ie=utf-8&oe=utf-8\""
}

# --- other programs writing the data folder -------------------------------------------------------------

# _press_in_box TEXT KEY: a message box whose text holds TEXT is up; KEY answers it (again, while a key
# reaching it before it has the focus is lost).
_box_saying() { grep -qF -- "$1" "$E2E_DIR/vandel.out" && _box_up; }
_press_in_box() {
  e2e_wait "a box saying \"$1\"" _box_saying "$1"
  local tick
  for tick in $(seq 1 5); do
    _e2e_focus_box Vandel
    e2e_key "$2"
    for _ in $(seq 1 20); do xdotool search --onlyvisible --name '^Vandel$' >/dev/null || return 0; sleep 0.1; done
  done
  e2e_fail "the box saying \"$1\" stays"
}

_commands_xml() { printf '<?xml version="1.0" ?>\r\n<vandel>%s</vandel>\r\n' "$1" >"$E2E_DATA/commands.xml"; }

# Two copies of the program, in two folders, on one data folder: each is handed a command file, the
# first one while its document predates the second one's save; neither shortcut is lost, and the first
# copy's bar knows the second one's word.
case_two_copies_share_one_data_folder() {
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\doc.vtest' '' doc)"
  cp -a "$E2E_C/Vandrel" "$E2E_C/Vandrel2"
  printf 'C:\\e2e\\ShellLog.exe\r\n--first\r\nfirst\r\n' >"$E2E_C/e2e/first.rcf"
  printf 'C:\\e2e\\ShellLog.exe\r\n--second\r\nsecond\r\n' >"$E2E_C/e2e/second.rcf"
  e2e_start_vandel_closed
  WINEDEBUG=-all,+msgbox wine 'C:\Vandrel2\Vandel.exe' >>"$E2E_DIR/vandel.out" 2>&1 &
  local copy=$!
  # The first copy holds the hot key.
  _press_in_box 'could not be registered' Return
  (cd "$E2E_C" && WINEDEBUG=-all wine 'C:\Vandrel2\Vandel.exe' 'C:\e2e\second.rcf' >>"$E2E_DIR/second.out" 2>&1)
  e2e_wait "the second copy's shortcut saved" eval '[ "$(_stored_words | tr "\n" " ")" = "doc second " ]'
  (cd "$E2E_C" && WINEDEBUG=-all wine 'C:\Vandrel\Vandel.exe' 'C:\e2e\first.rcf' >>"$E2E_DIR/second.out" 2>&1)
  e2e_wait "both shortcuts in commands.xml" eval '[ "$(_stored_words | tr "\n" " ")" = "doc second first " ]'
  (cd "$E2E_C" && WINEDEBUG=-all wine 'C:\Vandrel2\Vandel.exe' '\x' >>"$E2E_DIR/second.out" 2>&1)
  e2e_wait "the second copy to end" eval '! kill -0 $copy 2>/dev/null'
  e2e_run_line second
  e2e_wait "the second copy's shortcut opened by the first" _e2e_log_has "\"$E2E_SHELLLOG\" --second"
  [ -z "$(ls -A "$E2E_DATA" | grep -F '.lock')" ] || e2e_fail "a save lock was left: $(ls -A "$E2E_DATA")"
}

# commands.xml edited by hand while the program runs: the new word works in the bar within a second or
# two; an edit that does not parse is told once and left as it is; an add keeps the hand edit.
case_hand_edit_while_running() {
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\doc.vtest' '' doc)"
  e2e_start_vandel_closed
  _commands_xml "$(_shortcut 'C:\e2e\doc.vtest' '' doc)$(_shortcut 'C:\e2e\ShellLog.exe' '--by-hand' byhand)"
  sleep 1.5
  e2e_run_line byhand
  e2e_wait "the word added by hand to open its target" _e2e_log_has "\"$E2E_SHELLLOG\" --by-hand"

  printf '<?xml version="1.0" ?>\r\n<vandel><shortcut><path>C:\\e2e</path>\r\n' >"$E2E_DATA/commands.xml"
  local broken
  broken=$(sha1sum <"$E2E_DATA/commands.xml")
  e2e_wait "the box about the broken file" _box_saying 'The shortcut file was changed and cannot be read: '
  e2e_shot broken-file-box >/dev/null
  _press_in_box 'The shortcut file was changed and cannot be read: ' Return
  e2e_note "box: $(_box_text)"
  [[ "$(_box_text)" == *"\\commands.xml: the document ends before the end tag of 'shortcut' (line 3)."* ]] ||
    e2e_fail "the box does not name the file, the reason and the line"
  e2e_sentinel
  [ "$(grep -c 'cannot be read' "$E2E_DIR/vandel.out")" = 1 ] || e2e_fail "the broken file was told more than once"
  [ "$(sha1sum <"$E2E_DATA/commands.xml")" = "$broken" ] || e2e_fail "the broken file was written over"

  _commands_xml "$(_shortcut 'C:\e2e\doc.vtest' '' doc)$(_shortcut 'C:\e2e\ShellLog.exe' '--by-hand' byhand again)"
  sleep 1.5
  _open_page '\a'
  e2e_type 'C:\e2e'
  e2e_key Tab Tab
  e2e_type 'added'
  e2e_key Tab Return
  e2e_answer Vandel 'Adding succesfull.' Return
  e2e_wait "the add saved" _commands_has '<command>added</command>'
  e2e_check "the hand edit kept" eval '[ "$(_stored_words | tr "\n" " ")" = "doc byhand again added " ]'
}
