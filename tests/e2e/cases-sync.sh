# End-to-end cases of two machines that keep one set of shortcuts with a real sync engine: two Wine
# prefixes, each with its own display, its data folder C:\sync\Vandrel kept alike with the other's by two
# Syncthing instances that talk over the loopback only. "Apart" is machine B's instance stopped (by its
# process id) while both machines change their files, and started again. Uses the helpers of the data
# folder's and the panel's cases.

SYNC_FOLDER='C:\sync\Vandrel'
# Machine B's changes are made in a subshell that takes its place (_on_b).
B_DIR=
B_PREFIX=
B_DISPLAY=
B_XVFB_PID=

_free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# --- the sync engine -----------------------------------------------------------------------------------

# _engine_make NAME: an instance's home folder, its GUI/API and sync port on free ports of 127.0.0.1, and
# global and local discovery, relays, NAT traversal, usage reporting, crash reports and upgrades off.
_engine_make() {
  local name=$1 home=$E2E_DIR/engine-$1 gui listen
  syncthing generate --home="$home" --no-default-folder --skip-port-probing >"$home.out" 2>&1 ||
    e2e_fail "syncthing could not make the home folder of $name"
  gui=$(_free_port)
  listen=$(_free_port)
  python3 - "$home/config.xml" "$gui" "$listen" <<'PY' || e2e_fail "could not write the configuration of $name"
import sys, xml.etree.ElementTree as ET
path, gui, listen = sys.argv[1:]
tree = ET.parse(path)
root = tree.getroot()
root.find("gui/address").text = "127.0.0.1:" + gui
options = root.find("options")
for tag, value in {"listenAddress": "tcp://127.0.0.1:" + listen, "globalAnnounceEnabled": "false",
                   "localAnnounceEnabled": "false", "relaysEnabled": "false", "natEnabled": "false",
                   "urAccepted": "-1", "autoUpgradeIntervalH": "0", "startBrowser": "false",
                   "crashReportingEnabled": "false", "reconnectionIntervalS": "1"}.items():
    options.find(tag).text = value
tree.write(path)
PY
  printf -v "ENGINE_GUI_$name" %s "$gui"
  printf -v "ENGINE_LISTEN_$name" %s "$listen"
  printf -v "ENGINE_KEY_$name" %s "$(python3 -c 'import sys, xml.etree.ElementTree as E
print(E.parse(sys.argv[1]).getroot().find("gui/apikey").text)' "$home/config.xml")"
  printf -v "ENGINE_ID_$name" %s "$(syncthing serve --home="$home" --device-id)"
}

_engine_api() { # NAME METHOD PATH [JSON]
  local gui key
  gui=ENGINE_GUI_$1 key=ENGINE_KEY_$1
  curl -sf -X "$2" -H "X-API-Key: ${!key}" ${4:+-H 'Content-Type: application/json' -d "$4"} \
    "http://127.0.0.1:${!gui}$3"
}

_engine_start() { # NAME
  STNOUPGRADE=1 STNORESTART=1 syncthing serve --home="$E2E_DIR/engine-$1" --no-browser --no-restart \
    --no-upgrade >>"$E2E_DIR/engine-$1.out" 2>&1 &
  printf -v "ENGINE_PID_$1" %s "$!"
  e2e_wait "the sync engine of $1 to answer" eval "_engine_api $1 GET /rest/system/ping >/dev/null 2>&1"
}

_engine_stop() { # NAME
  local pid=ENGINE_PID_$1
  [ -n "${!pid:-}" ] || return 0
  kill "${!pid}" 2>/dev/null
  wait "${!pid}" 2>/dev/null
  printf -v "ENGINE_PID_$1" %s ""
}

# _engine_share NAME FOLDER OTHER: NAME keeps FOLDER alike with OTHER's, with the engine's default folder
# settings (which keep conflict copies) but a short rescan and watcher delay.
_engine_share() {
  local id=ENGINE_ID_$3 listen=ENGINE_LISTEN_$3 own=ENGINE_ID_$1
  _engine_api "$1" POST /rest/config/devices \
    "{\"deviceID\":\"${!id}\",\"name\":\"$3\",\"addresses\":[\"tcp://127.0.0.1:${!listen}\"]}" >/dev/null &&
    _engine_api "$1" POST /rest/config/folders \
      "{\"id\":\"vandrel\",\"label\":\"Vandrel\",\"path\":\"$2\",\"rescanIntervalS\":2,\"fsWatcherDelayS\":1,
        \"devices\":[{\"deviceID\":\"${!own}\"},{\"deviceID\":\"${!id}\"}]}" >/dev/null ||
    e2e_fail "the sync engine of $1 refused the shared folder"
}

# --- machine B -----------------------------------------------------------------------------------------

# _as_b COMMAND...: COMMAND run as on machine B: its prefix, its display, its files and its outputs; its
# status is COMMAND's.
_as_b() {
  (
    export WINEPREFIX=$B_PREFIX DISPLAY=$B_DISPLAY
    E2E_DIR=$B_DIR E2E_C=$B_PREFIX/drive_c
    E2E_LOG=$E2E_C/e2e/shell.log E2E_DATA=$E2E_C/sync/Vandrel
    "$@"
  )
}
# _on_b COMMAND...: a step on machine B, whose failure fails the case.
_on_b() { _as_b "$@" || e2e_fail "on machine B: $*"; }

# A display of B's own, so that each machine's hot key and focus are its own.
_b_display() {
  local own_display=$DISPLAY own_pid=$_vandrel_xvfb_pid
  wine_private_display || e2e_fail "no display for machine B"
  B_DISPLAY=$DISPLAY B_XVFB_PID=$_vandrel_xvfb_pid
  export DISPLAY=$own_display
  _vandrel_xvfb_pid=$own_pid
}

# Every engine, machine B's Wine and display, then what e2e_begin set up; also when the case fails.
_two_machines_end() {
  local status=$?
  _engine_stop a
  _engine_stop b
  [ -n "$B_PREFIX" ] && { WINEPREFIX=$B_PREFIX wineserver -k; WINEPREFIX=$B_PREFIX wineserver -w; } >/dev/null 2>&1
  [ -n "$B_XVFB_PID" ] && { kill "$B_XVFB_PID"; wait "$B_XVFB_PID"; } 2>/dev/null
  [ $status -eq 0 ] && [ -z "${E2E_KEEP:-}" ] && rm -rf "$B_PREFIX"
  (exit $status)
  _e2e_end
}

_data_folder_of_this_machine() {
  _settings_of_an_earlier_run
  e2e_reg_set "$SETTINGS" VandrelDataFolder "$SYNC_FOLDER"
  rm -f "$E2E_DATA/commands.xml" "$E2E_DATA/notes.txt" "$E2E_DATA/structure.xsd"
  E2E_DATA=$E2E_C/sync/Vandrel
  mkdir -p "$E2E_DATA"
}

_b_installed() {
  cp -a "$E2E_TEMPLATE" "$B_PREFIX"
  rm -f "$B_PREFIX/.ready"
  mkdir -p "$B_DIR" "$B_PREFIX/drive_c/Vandrel"
  cp -a "$VANDREL_DIST/." "$B_PREFIX/drive_c/Vandrel/"
  _data_folder_of_this_machine
}

# _two_machines SHORTCUTS: machines A (the case's own prefix) and B, both running Vandrel on their
# data folder, kept alike by their engines; A's folder starts with SHORTCUTS and "a note", which B then
# has too.
_two_machines() {
  trap _two_machines_end EXIT
  B_DIR=$E2E_DIR/b B_PREFIX=$E2E_DIR/prefix-b
  _data_folder_of_this_machine
  _commands_xml "$1"
  printf 'a note\r\n' >"$E2E_DATA/notes.txt"
  _b_display
  _on_b _b_installed
  _engine_make a
  _engine_make b
  _engine_start a
  _engine_start b
  _engine_share a "$E2E_DATA" b
  _engine_share b "$B_PREFIX/drive_c/sync/Vandrel" a
  E2E_TIMEOUT=60 e2e_wait "machine B to have machine A's files" _folders_alike
  e2e_start_vandel_closed
  _on_b e2e_desktop
  _on_b e2e_start_vandel_closed
}

# --- what the machines hold ----------------------------------------------------------------------------

_b_data() { echo "$B_PREFIX/drive_c/sync/Vandrel"; }

# Conflict copies the engine made of either file, in either folder.
_conflict_copies() { ls "$E2E_DATA" "$(_b_data)" | grep -F '.sync-conflict-'; }

_folders_alike() {
  cmp -s "$E2E_DATA/commands.xml" "$(_b_data)/commands.xml" && cmp -s "$E2E_DATA/notes.txt" "$(_b_data)/notes.txt"
}

# Both machines hold the same files and no conflict copy; commands.xml has WORDS, in this order.
_converged() { # WORDS
  _folders_alike && ! _conflict_copies >/dev/null && [ "$(_stored_words | tr '\n' ' ')" = "$1" ]
}

# _meet_again WORDS: B's engine started again; waits until both machines hold WORDS with no conflict copy
# left, notes how long that took, and checks that two rescans later no new one came.
_meet_again() {
  local start
  start=$(date +%s%N)
  _engine_start b
  E2E_TIMEOUT=90 e2e_wait "both machines to hold \"$1\" and no conflict copy" _converged "$1"
  e2e_note "converged $((($(date +%s%N) - start) / 1000000)) ms after machine B's engine started ($(uptime | sed 's/.*load/load/'))"
  sleep 5
  _converged "$1" || e2e_fail "after converging: $(_conflict_copies | tr '\n' ' ') $(_stored_words | tr '\n' ' ')"
}

# _apart_then_meet WORDS CHANGE_ON_A CHANGE_ON_B: B's engine stopped, each machine's change made, B's
# engine started again (_meet_again).
_apart_then_meet() {
  _engine_stop b
  "$2"
  _on_b "$3"
  # Both changes on disk and seen by A's engine before B's comes back.
  sleep 3
  _meet_again "$1"
  # No save's temporary file or lock of ours was carried and left behind (the engine's own temporaries,
  # ".syncthing.*.tmp", are its business).
  ! ls -A "$E2E_DATA" "$(_b_data)" | grep -E '^(commands\.xml|notes\.txt)\..*\.(tmp|lock)$' ||
    e2e_fail "a save's temporary file or lock is in a synced folder"
  local merged_on=
  _merged_here && merged_on+="A "
  _as_b _merged_here && merged_on+="B "
  [ -n "$merged_on" ] || e2e_fail "no merged copy kept in either machine's local folder"
  e2e_note "merged on: $merged_on"
}

# This machine merged a conflict copy: the copy is kept in its local folder, and the box that told of the
# merge, closed here, named what came together.
_merged_here() {
  ls "$E2E_C/users/$(id -un)/AppData/Local/Vandrel1.0/sync/merged copies/" 2>/dev/null | grep -qF '.sync-conflict-' ||
    return 1
  e2e_shot merged-box >/dev/null
  _press_in_box "$MERGE_TOLD" Return
}

# _hand_over WORD PARAM: WORD given to the logger with PARAM, through a command file handed to the running
# program (one change of the store, as the add page makes it).
_hand_over() {
  printf 'C:\\e2e\\ShellLog.exe\r\n%s\r\n%s\r\n' "$2" "$1" >"$E2E_C/e2e/$1.rcf"
  (cd "$E2E_C" && WINEDEBUG=-all wine "$E2E_PROGRAM" "C:\\e2e\\$1.rcf" >>"$E2E_DIR/second.out" 2>&1)
  e2e_wait "the word \"$1\" saved" _commands_has "<command>$1</command>"
}

# _opens WORD PARAM: the word typed into the bar opens the logger with PARAM.
_opens() {
  e2e_run_line "$1"
  e2e_wait "\"$1\" to open its target" _e2e_log_has "\"$E2E_SHELLLOG\" $2"
}

_add_fromb() { _hand_over fromb --b; }
_add_froma() { _hand_over froma --a; }

case_sync_adds_on_both_machines_while_apart() {
  _two_machines "$(_shortcut 'C:\e2e\ShellLog.exe' '--one' one)"
  MERGE_TOLD='1 shortcut from another machine was merged.'
  _apart_then_meet "one fromb froma " _add_froma _add_fromb
  _opens fromb --b
  _on_b _opens froma --a
}

# _quit: the running program ends, through a later start handed "\x".
_quit() {
  (cd "$E2E_C" && WINEDEBUG=-all wine "$E2E_PROGRAM" '\x' >>"$E2E_DIR/second.out" 2>&1)
  e2e_wait "the program to end" eval '! e2e_bar_window >/dev/null'
}

# Both data folders hold the same commands.xml and a conflict copy of it.
_copies_on_both() {
  cmp -s "$E2E_DATA/commands.xml" "$(_b_data)/commands.xml" &&
    ls "$E2E_DATA" | grep -qF 'commands.sync-conflict-' && ls "$(_b_data)" | grep -qF 'commands.sync-conflict-'
}

_add_uno() { _hand_over uno --one; }
_add_eins() { _hand_over eins --one; }

# Both machines merge the same conflict at once: the engines meet while neither program runs, and part
# again once both folders hold the conflict copy; each program then merges it at its start, on its own,
# and when the engines meet once more, the two merged files are one, with no new conflict copy.
case_sync_words_added_to_one_shortcut_merged_on_both_machines_at_once() {
  _two_machines "$(_shortcut 'C:\e2e\ShellLog.exe' '--one' one)"
  _engine_stop b
  _add_uno
  _on_b _add_eins
  _quit
  _on_b _quit
  _engine_start b
  E2E_TIMEOUT=90 e2e_wait "the conflict copy in both folders" _copies_on_both
  _engine_stop b
  e2e_start_vandel_closed
  _on_b e2e_start_vandel_closed
  MERGE_TOLD='1 word from another machine was merged.'
  _press_in_box "$MERGE_TOLD" Return
  _on_b _press_in_box "$MERGE_TOLD" Return
  e2e_check "the same merge on both machines" cmp -s "$E2E_DATA/commands.xml" "$(_b_data)/commands.xml"
  _meet_again "one eins uno "
  _opens eins --one
  _on_b _opens uno --one
}

# The edit page's delete of the shortcut of WORD.
_delete_shortcut_of() { # WORD
  _open_page '\e'
  e2e_type "$1"
  e2e_key Return
  e2e_key Tab Tab Tab Tab Tab Tab Tab Return # from the find box to the delete button's stand-in
  e2e_answer Confirm 'Are you sure you want to delete this shortcut?' Return
  e2e_wait "the shortcut of \"$1\" deleted" _commands_lacks "<command>$1</command>"
  _close_panel
}

_delete_two() { _delete_shortcut_of two; }
_add_three() { _hand_over three --three; }

case_sync_delete_on_one_machine_and_add_on_the_other() {
  _two_machines "$(_shortcut 'C:\e2e\ShellLog.exe' '--one' one)$(_shortcut 'C:\e2e\ShellLog.exe' '--two' two)"
  MERGE_TOLD='1 shortcut deleted on another machine stays deleted.'
  _apart_then_meet "one three " _delete_two _add_three
  _opens three --three
  _on_b _opens one --one
}

_notes_from_a() { printf 'a note\r\nfrom a\r\n' >"$E2E_DATA/notes.txt"; }
_notes_from_b() { printf 'a note\r\nfrom b\r\n' >"$E2E_DATA/notes.txt"; }

_notes_merged() {
  _folders_alike && ! _conflict_copies >/dev/null &&
    python3 -c 'import re, sys
text = open(sys.argv[1], "rb").read().decode()
sys.exit(not re.fullmatch(r"a note\r\n\r\nnotes[^\r\n]*\.txt, saved \d{4}-\d\d-\d\d \d\d:\d\d UTC:\r\nfrom (a|b)\r\n\r\n"
                          r"notes[^\r\n]*\.txt, saved \d{4}-\d\d-\d\d \d\d:\d\d UTC:\r\nfrom (?!\1)(a|b)\r\n", text))' \
      "$E2E_DATA/notes.txt"
}

case_sync_notes_changed_on_both_machines_keep_both() {
  _two_machines "$(_shortcut 'C:\e2e\ShellLog.exe' '--one' one)"
  _engine_stop b
  _notes_from_a
  _on_b _notes_from_b
  sleep 3
  _engine_start b
  E2E_TIMEOUT=90 e2e_wait "both machines to hold both notes and no conflict copy" _notes_merged
  sleep 5
  _notes_merged || e2e_fail "the notes changed again: $(_conflict_copies | tr '\n' ' ')"
  e2e_note "notes: $(tr '\r\n' '|~' <"$E2E_DATA/notes.txt")"
}
