# The end-to-end cases: each case_NAME function is one ctest test (tests/e2e/CMakeLists.txt), run by
# run-case.sh in a fresh prefix and desktop of its own (e2e.sh). A case fails through e2e_fail.

SETTINGS='HKCU\SOFTWARE\Vandrel'
RUN_KEY='HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Run'
CLASSES='HKCU\Software\Classes'
GOOGLE_RED_FOX='http://www.google.com/search?q=red+fox&ie=utf-8&oe=utf-8'
YAHOO_RED_FOX='http://search.yahoo.com/search?p=red+fox&ei=UTF-8'

# What a previous run leaves behind: the program's location and hot key stored, the data folder made.
_settings_of_an_earlier_run() {
  e2e_reg_set "$SETTINGS" VandrelLocation "$E2E_PROGRAM"
  e2e_reg_set "$SETTINGS" VandrelHotKey ctrl+alt+r
  mkdir -p "$E2E_DATA"
  printf '<?xml version="1.0" ?>\r\n<vandel>%s</vandel>\r\n' "${1:-}" >"$E2E_DATA/commands.xml"
  printf 'a note\r\n' >"$E2E_DATA/notes.txt"
  echo "the user's own schema copy" >"$E2E_DATA/structure.xsd"
}

_shortcut() { # PATH PARAM WORD...
  local path=$1 param=$2 words="" w
  shift 2
  for w in "$@"; do words+="<command>$w</command>"; done
  echo "<shortcut><path>$path</path><param>$param</param><commands>$words</commands></shortcut>"
}

# The file-type registration of every start, under the per-user half of the classes root.
_check_rcf_keys() {
  local key want
  while IFS='|' read -r key want; do
    e2e_check "$CLASSES\\$key = $want" e2e_reg_is "$CLASSES\\$key" "" "$want"
  done <<EOF
.rcf|VandrelCommandFile
VandrelCommandFile|Vandrel command file
VandrelCommandFile\\DefaultIcon|$E2E_PROGRAM,0
VandrelCommandFile\\Shell\\Open|&Open
VandrelCommandFile\\Shell\\Open\\Command|"$E2E_PROGRAM" "%1"
EOF
}

# _wait_drawn NAME PREDICATE ARG...: take screenshot NAME until "PREDICATE SHOT ARG..." holds (a
# window is mapped before it is drawn); SHOT is then the screenshot. On a timeout the predicate says
# once more what it found wrong.
_wait_drawn() {
  local name=$1 deadline=$((SECONDS + E2E_TIMEOUT))
  shift
  until SHOT=$(e2e_shot "$name") && "$1" "$SHOT" "${@:2}" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ]; then
      "$1" "$SHOT" "${@:2}"
      e2e_fail "$name.png does not show what it should"
    fi
    sleep 0.1
  done
}

# _shows_picture SHOT X Y ICON BACKGROUND NAME: the screenshot shows the picture ICON (an .ico file,
# "[n]" picks one of its sizes) at (X, Y), drawn over the colour BACKGROUND with its transparency.
_shows_picture() {
  local shot=$1 x=$2 y=$3 icon=$4 background=$5 name=$6 size differing
  size=$(identify -format '%wx%h' "$icon")
  convert "$icon" -background "#$background" -flatten "$E2E_DIR/$name-expected.png"
  convert "$shot" -crop "$size+$x+$y" +repage "$E2E_DIR/$name-seen.png"
  differing=$(compare -metric AE -fuzz 3% "$E2E_DIR/$name-expected.png" "$E2E_DIR/$name-seen.png" null: 2>&1)
  [ "$differing" = 0 ] || { echo "$name: $differing pixels differ from $icon ($name-seen.png, $name-expected.png)" >&2; return 1; }
}

# _shows_bar SHOT HEIGHT: the bar drawn #424242 from the top edge, HEIGHT pixels, the desktop right
# below it (looked at right of anything the welcome balloon or another window puts there); open, the
# 16 x 16 emblem at the top left of its last 17 pixels.
_shows_bar() {
  local shot=$1 height=$2
  e2e_area_is "$shot" 600 0 100 "$height" 424242 &&
    e2e_area_is "$shot" $((E2E_SCREEN_WIDTH - 17 - 120)) 0 120 "$height" 424242 &&
    e2e_area_is "$shot" 800 "$height" 300 1 "$E2E_DESKTOP_RGB" &&
    { [ "$height" = 1 ] || _shows_picture "$shot" $((E2E_SCREEN_WIDTH - 17)) 0 "$VANDREL_ROOT/resources/Vandel.ico[0]" 424242 emblem; }
}

# _check_bar NAME HEIGHT: the bar as drawn, and layered at alpha 240. Wine's virtual desktop draws a
# layered window as it is: with no compositor inside the desktop the alpha reaches X only as the
# window's opacity, which is checked instead of a blended colour.
_check_bar() {
  _wait_drawn "$1" _shows_bar "$2"
  _check_bar_opacity
}
_check_bar_opacity() {
  local opacity
  opacity=$(e2e_opacity "$(e2e_bar_window)")
  [ "$opacity" = 240 ] || e2e_fail "bar opacity $opacity, expected alpha 240"
}

# The popup's outline: 34 x 34, black, at the top right.
_shows_popup_outline() {
  local x=$((E2E_SCREEN_WIDTH - 34))
  e2e_area_is "$1" "$x" 0 34 1 000000 && e2e_area_is "$1" "$x" 33 34 1 000000 &&
    e2e_area_is "$1" "$x" 0 1 34 000000 && e2e_area_is "$1" $((x + 33)) 0 1 34 000000
}

# A stored picture: our .ico over the popup's #333333, which shows through its transparent parts.
_shows_stored_picture() {
  _shows_popup_outline "$1" && _shows_picture "$1" $((E2E_SCREEN_WIDTH - 33)) 1 "$VANDREL_ROOT/resources/$2.ico[0]" 333333 "$2"
}

# A program's icon (the logger's) on a white square.
_shows_program_icon() {
  _shows_popup_outline "$1" && _shows_picture "$1" $((E2E_SCREEN_WIDTH - 33)) 1 "$(dirname "$SHELLLOG_EXE")/ShellLog.ico" ffffff "$2"
}

# A document's icon goes on a white square too, where the popup's #333333 never shows. (Wine 8 finds
# no associated icon for a document, so the square stays empty there.)
_shows_white_square() {
  local colours
  _shows_popup_outline "$1" || return 1
  colours=$(e2e_colours "$1" $((E2E_SCREEN_WIDTH - 33)) 1 32 32)
  grep -qx ffffff <<<"$colours" || { echo "no white square in the popup" >&2; return 1; }
  ! grep -qx 333333 <<<"$colours" || { echo "the popup background shows through the target's picture" >&2; return 1; }
}

# _check_popup NAME PREDICATE ARG...: the launch popup shows at the top right, drawn as PREDICATE
# says, and goes after its 2 seconds.
_check_popup() {
  local shown_at
  e2e_wait "the launch popup" e2e_popup_window >/dev/null
  shown_at=$(date +%s%N)
  _wait_drawn "$@"
  e2e_wait "the popup to hide itself" e2e_popup_hidden
  local shown_ms=$((($(date +%s%N) - shown_at) / 1000000))
  [ $shown_ms -ge 1000 ] || e2e_fail "the popup hid itself after $shown_ms ms, expected 2000"
}

# Another program with the keyboard: Notepad, clicked into.
_notepad_window() {
  local id
  id=$(xdotool search --name 'Notepad$' 2>/dev/null | head -n 1)
  [ -n "$id" ] && e2e_geometry "$id"
}
_notepad_in_front() {
  wine notepad >/dev/null 2>&1 &
  e2e_wait "Notepad" _notepad_window >/dev/null
  local x y w h
  read -r x y w h < <(_notepad_window)
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}

# -----------------------------------------------------------------------------------------------------

case_first_start() {
  e2e_start_vandel
  e2e_wait "the welcome: the bar open" e2e_bar_open
  e2e_wait "VandrelLocation" e2e_reg_is "$SETTINGS" VandrelLocation "$E2E_PROGRAM"
  e2e_wait "the .rcf file type" e2e_reg "$CLASSES\\VandrelCommandFile\\Shell\\Open\\Command" "" >/dev/null
  e2e_check "Run value" e2e_reg_is "$RUN_KEY" Vandrel "$E2E_PROGRAM"
  e2e_check "default hot key stored" e2e_reg_is "$SETTINGS" VandrelHotKey ctrl+alt+r
  _check_rcf_keys

  e2e_wait "notes.txt" test -f "$E2E_DATA/notes.txt"
  [ -s "$E2E_DATA/notes.txt" ] && e2e_fail "notes.txt is not empty"
  printf '<?xml version="1.0" ?>\r\n<vandel xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:noNamespaceSchemaLocation="Structure.xsd">\r\n</vandel>\r\n' >"$E2E_DIR/skeleton.xml"
  e2e_check "commands.xml is the new-file skeleton" cmp "$E2E_DIR/skeleton.xml" "$E2E_DATA/commands.xml"
  e2e_check "structure.xsd copied" cmp "$VANDREL_DIST/structure.xsd" "$E2E_DATA/structure.xsd"

  # The balloon: a window of its own hanging from (10, 16) of the bar.
  _balloon() {
    e2e_windows | awk '$6 != "Vandrel" && $2 <= 10 && $2 + $4 > 10 && $3 >= 10 && $3 <= 24 && $4 >= 100 && $5 >= 30 { f = 1 } END { exit !f }'
  }
  e2e_wait "the welcome balloon below (10, 16)" _balloon
  # "\help" selected: the selection colour behind the text, the bar colour after it.
  local highlight
  highlight=$(e2e_reg 'HKCU\Control Panel\Colors' Hilight | awk '{ printf "%02x%02x%02x", $1, $2, $3 }')
  _shows_welcome() {
    _shows_bar "$1" 17 || return 1
    e2e_colours "$1" 5 3 8 11 | grep -qx "$highlight" || { echo "no selection ($highlight) over the welcome text" >&2; return 1; }
    e2e_area_is "$1" 200 0 400 15 424242
  }
  _wait_drawn welcome _shows_welcome
  _check_bar_opacity

  # Esc closes the bar and the balloon; the next opening selects "\help" again, so typing at its start
  # runs a search for exactly that text.
  e2e_key Escape
  e2e_wait_bar_closed
  e2e_wait "the balloon to close" eval '! _balloon'
  e2e_hotkey_opens
  e2e_key Home
  e2e_type "g "
  e2e_key Return
  e2e_wait_opened 'http://www.google.com/search?q=\help&ie=utf-8&oe=utf-8'
}

case_normal_start() {
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\doc.vtest' '' doc)"
  local before
  before=$(cd "$E2E_DATA" && sha1sum commands.xml notes.txt structure.xsd)
  wine reg export HKCU "C:\\e2e\\before.reg" /y >/dev/null 2>&1
  wine reg export HKLM "C:\\e2e\\before-machine.reg" /y >/dev/null 2>&1

  e2e_start_vandel_closed
  e2e_wait "the .rcf file type" e2e_reg "$CLASSES\\VandrelCommandFile\\Shell\\Open\\Command" "" >/dev/null
  _check_bar closed 1
  # The start-up sequence has run to its end once the shortcut it loaded opens.
  e2e_run_line doc
  e2e_wait_opened 'C:\e2e\doc.vtest'

  _check_rcf_keys
  wine reg export HKCU "C:\\e2e\\after.reg" /y >/dev/null 2>&1
  wine reg export HKLM "C:\\e2e\\after-machine.reg" /y >/dev/null 2>&1
  # The keys with a value or a subkey added or changed; Wine's own bookkeeping of the session is not
  # the program's.
  _flat() {
    iconv -f UTF-16 -t UTF-8 "$E2E_C/e2e/$1" | tr -d '\r' |
      awk '/^\[/ { key = substr($0, 2, length($0) - 2); print key; next } /=/ { print key "|" $0 }' | sort -u
  }
  # (The classes key itself may or may not be there before: Wine makes it when it is first asked for.)
  _changed_keys() {
    comm -13 <(_flat "$1") <(_flat "$2") | cut -d '|' -f 1 | sort -u | grep -vx 'HKEY_CURRENT_USER\\Software\\Classes' |
      grep -v -e '^HKEY_CURRENT_USER\\Software\\Wine' -e '^HKEY_LOCAL_MACHINE\\Software\\Wine' \
        -e '^HKEY_LOCAL_MACHINE\\HARDWARE' -e '^HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\DeviceClasses' \
        -e '^HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\Class' -e '^HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\Video'
  }
  _changed_keys before.reg after.reg >"$E2E_DIR/changed-user.txt"
  _changed_keys before-machine.reg after-machine.reg >"$E2E_DIR/changed-machine.txt"
  cat >"$E2E_DIR/expected-user.txt" <<'EOF'
HKEY_CURRENT_USER\Software\Classes\.rcf
HKEY_CURRENT_USER\Software\Classes\VandrelCommandFile
HKEY_CURRENT_USER\Software\Classes\VandrelCommandFile\DefaultIcon
HKEY_CURRENT_USER\Software\Classes\VandrelCommandFile\Shell
HKEY_CURRENT_USER\Software\Classes\VandrelCommandFile\Shell\Open
HKEY_CURRENT_USER\Software\Classes\VandrelCommandFile\Shell\Open\Command
EOF
  diff "$E2E_DIR/expected-user.txt" "$E2E_DIR/changed-user.txt" >&2 ||
    e2e_fail "a normal start changed other HKCU keys than the .rcf ones (changed-user.txt)"
  [ -s "$E2E_DIR/changed-machine.txt" ] && e2e_fail "a normal start changed HKLM: $(cat "$E2E_DIR/changed-machine.txt")"
  [ "$(cd "$E2E_DATA" && sha1sum commands.xml notes.txt structure.xsd)" = "$before" ] ||
    e2e_fail "a normal start changed the data files"
}

case_hotkey_from_another_window() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  _notepad_in_front
  e2e_type "typed into notepad"
  e2e_hotkey_opens
  # Always on top: the bar covers Notepad's title bar.
  _check_bar over-notepad 17
  e2e_type "g red fox"
  e2e_key Return
  e2e_wait_bar_closed
  e2e_wait_opened "$GOOGLE_RED_FOX"
}

case_esc_and_enter() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  e2e_hotkey_opens
  e2e_type "g a"
  e2e_key Escape
  e2e_wait_bar_closed
  # The text stays, selected at the next opening: Enter repeats it.
  e2e_hotkey_opens
  e2e_key Return
  e2e_wait_bar_closed
  e2e_wait_opened 'http://www.google.com/search?q=a&ie=utf-8&oe=utf-8'
  # Enter on an empty line only closes the bar.
  e2e_hotkey_opens
  e2e_key BackSpace
  e2e_key Return
  e2e_wait_bar_closed
  e2e_sentinel
  e2e_check "Esc and an empty line ran nothing" e2e_log_is \
    "\"$E2E_SHELLLOG\" \"http://www.google.com/search?q=a&ie=utf-8&oe=utf-8\"" \
    "\"$E2E_SHELLLOG\" \"http://www.google.com/search?q=sentinel&ie=utf-8&oe=utf-8\""
}

case_completion() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  # Keys typed into the empty line, keys pressed then, and the resulting line, read back by searching
  # for it: Home and "g " in front of it.
  local typed key line
  while IFS='|' read -r typed key line; do
    e2e_hotkey_opens
    e2e_key BackSpace
    e2e_type "$typed"
    [ -n "$key" ] && e2e_key "$key"
    e2e_key Home
    e2e_type "g "
    e2e_key Return
    e2e_wait_bar_closed
    e2e_wait_opened "http://www.google.com/search?q=$line&ie=utf-8&oe=utf-8"
  done <<'EOF'
\h|End|\help
\hx||\hx
\hl|BackSpace|\hl
EOF
}

case_shortcut_opens_target() {
  _settings_of_an_earlier_run "$(_shortcut 'C:\e2e\ShellLog.exe' '--alpha "b c"' logger)$(_shortcut 'C:\e2e\doc.vtest' '' doc)"
  e2e_start_vandel_closed
  e2e_run_line logger
  e2e_wait "the logger started with its parameters" _e2e_log_has "\"$E2E_SHELLLOG\" --alpha \"b c\""
  _check_popup logger _shows_program_icon logger
  e2e_run_line DOC
  e2e_wait_opened 'C:\e2e\doc.vtest'
  _check_popup doc _shows_white_square
}

case_web_lines() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  local line address picture
  while IFS='|' read -r line address picture; do
    e2e_run_line "$line"
    e2e_wait_opened "$address"
    _check_popup "$picture" _shows_stored_picture "$picture"
  done <<EOF
g red fox|$GOOGLE_RED_FOX|GoogleIco
y red fox|$YAHOO_RED_FOX|YahooIco
www.example.org/a?b=c|http://www.example.org/a?b=c|HTMLIco
EOF
}

case_typed_path() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  # The input line keeps lower case only; the shell gets the line as it stands.
  e2e_run_line 'C:\E2E\ShellLog.exe'
  e2e_wait "the logger started" _e2e_log_has '"c:\e2e\shelllog.exe"'
  _check_popup program _shows_program_icon program
  e2e_run_line 'C:\E2E\Doc.vtest'
  e2e_wait_opened 'c:\e2e\doc.vtest'
  _check_popup document _shows_white_square
}

case_hotkey_command() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  e2e_hotkey_opens
  # "\k " then Ctrl, Alt with Ctrl held: the line gets the modifier names; then the key.
  e2e_type '\k '
  xdotool keydown Control_L
  xdotool keydown Alt_L
  xdotool keyup Alt_L
  xdotool keyup Control_L
  e2e_type x
  e2e_key Return
  e2e_wait_bar_closed
  e2e_wait "VandrelHotKey = ctrl+alt+x" e2e_reg_is "$SETTINGS" VandrelHotKey ctrl+alt+x
  # The old combination is free now: with Notepad in front it only types there.
  _notepad_in_front
  e2e_key ctrl+alt+r
  e2e_type "g leak"
  e2e_key Return
  e2e_hotkey_opens ctrl+alt+x
  e2e_type "g red fox"
  e2e_key Return
  e2e_wait_opened "$GOOGLE_RED_FOX"
  e2e_check "ctrl+alt+r still opened the bar" e2e_log_is "\"$E2E_SHELLLOG\" \"$GOOGLE_RED_FOX\""
}

case_run_at_logon() {
  _settings_of_an_earlier_run
  e2e_start_vandel_closed
  e2e_check "no Run value before" e2e_reg_absent "$RUN_KEY" Vandrel
  e2e_run_line '\+'
  e2e_wait "the Run value" e2e_reg_is "$RUN_KEY" Vandrel "$E2E_PROGRAM"
  e2e_run_line '\-'
  e2e_wait "the Run value deleted" e2e_reg_absent "$RUN_KEY" Vandrel
  # Deleting it again is silent: no box, and the bar goes on.
  e2e_run_line '\-'
  e2e_sentinel
  grep -q 'MSGBOX_OnInit' "$E2E_DIR/vandel.out" && e2e_fail "a message box: $(grep MSGBOX_OnInit "$E2E_DIR/vandel.out")"
}

case_exit_argument() {
  e2e_start_vandel '\x'
  e2e_wait "the program to end" eval '! e2e_vandel_running'
  # The whole start-up sequence ran before it ended.
  e2e_check "VandrelLocation" e2e_reg_is "$SETTINGS" VandrelLocation "$E2E_PROGRAM"
  e2e_check "VandrelHotKey" e2e_reg_is "$SETTINGS" VandrelHotKey ctrl+alt+r
  _check_rcf_keys
  e2e_check "commands.xml" test -s "$E2E_DATA/commands.xml"
  e2e_check "structure.xsd" test -s "$E2E_DATA/structure.xsd"
  e2e_check "notes.txt" test -f "$E2E_DATA/notes.txt"
  e2e_bar_window >/dev/null && e2e_fail "the bar is still there"
}

case_malformed_commands() {
  _settings_of_an_earlier_run
  rm "$E2E_DATA/structure.xsd" "$E2E_DATA/notes.txt"
  printf '<vandel><shortcut><path>C:\\e2e\\doc.vtest</path>' >"$E2E_DATA/commands.xml"
  local before
  before=$(sha1sum <"$E2E_DATA/commands.xml")
  e2e_start_vandel
  _error_box() {
    grep -q 'trace:msgbox:MSGBOX_OnInit' "$E2E_DIR/vandel.out" && xdotool search --onlyvisible --name '^Vandel$' >/dev/null
  }
  e2e_wait "the error box" _error_box
  # The report names the file; Wine's trace doubles backslashes.
  local text
  text=$(sed -n 's/.*trace:msgbox:MSGBOX_OnInit L"\(.*\)"$/\1/p' "$E2E_DIR/vandel.out" | sed 's/\\\\/\\/g')
  e2e_note "error box: $text"
  local commands_path="C:\\users\\$(id -un)\\AppData\\Roaming\\Vandrel1.0\\commands.xml"
  [[ "$text" == "$commands_path"* ]] || e2e_fail "the error box does not name $commands_path"
  e2e_shot error-box >/dev/null
  e2e_key Return
  e2e_wait "the error box to close" eval '! xdotool search --onlyvisible --name "^Vandel\$" >/dev/null'
  # The steps after opening the document were skipped; the bar goes on with its hot key.
  e2e_wait_bar_closed
  e2e_sentinel
  [ "$(sha1sum <"$E2E_DATA/commands.xml")" = "$before" ] || e2e_fail "commands.xml was changed"
  [ -e "$E2E_DATA/commands.xml.bak" ] && e2e_fail "commands.xml.bak was written"
  [ -e "$E2E_DATA/structure.xsd" ] && e2e_fail "the schema was copied after the failed step"
  [ -e "$E2E_DATA/notes.txt" ] && e2e_fail "notes.txt was made after the failed step"
  return 0
}
