# Sourced by the end-to-end cases, the start-up benchmark and the `make run` tour: a fresh Wine prefix
# with Vandel.exe installed, a display of its own, a Wine virtual desktop, and the means to act as the
# user (xdotool) and to look at the result (registry, files, what the shell was asked to open, pixels).
#
# The prefix, in Windows terms:
#   C:\Vandrel\          the program folder (a copy of dist/)
#   C:\e2e\ShellLog.exe  handler of http, https, ftp and .vtest; appends each command line to C:\e2e\shell.log
#   C:\e2e\doc.vtest     a document of that type
# and the virtual desktop "Default" (1280 x 800) that every program of the prefix joins.

E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
VANDREL_ROOT=${VANDREL_ROOT:-$(cd "$E2E_HERE/../.." && pwd)}
source "$VANDREL_ROOT/tools/wine-env.sh"
E2E_BUILD=${E2E_BUILD:-$VANDREL_BUILD/windows}
VANDREL_DIST=${VANDREL_DIST:-$E2E_BUILD/dist}
SHELLLOG_EXE=${SHELLLOG_EXE:-$E2E_BUILD/tests/e2e/ShellLog.exe}
E2E_TEMPLATE=$VANDREL_BUILD/wine/e2e-template

E2E_SCREEN_WIDTH=1280
E2E_SCREEN_HEIGHT=800
E2E_PROGRAM='C:\Vandrel\Vandel.exe'
E2E_SHELLLOG='C:\e2e\ShellLog.exe'
E2E_DOCUMENT='C:\e2e\doc.vtest'
E2E_BAR_TITLE='Vandrel 1.001'
E2E_TIMEOUT=${E2E_TIMEOUT:-20}

# Registry of the test prefix. HKEY_CLASSES_ROOT is where Wine's ShellExecute looks (it does not read
# HKCU\Software\Classes), and its own handlers of the protocols start winebrowser, that is a browser on
# the host: all three are taken over by the logger.
_e2e_prefix_registry() {
  local handler='@="\"C:\\e2e\\ShellLog.exe\" \"%1\""'
  cat <<EOF
REGEDIT4

[HKEY_CLASSES_ROOT\\http\\shell\\open\\command]
$handler
[HKEY_CLASSES_ROOT\\https\\shell\\open\\command]
$handler
[HKEY_CLASSES_ROOT\\ftp\\shell\\open\\command]
$handler
[HKEY_CLASSES_ROOT\\.vtest]
@="VandrelTestFile"
[HKEY_CLASSES_ROOT\\VandrelTestFile\\shell\\open\\command]
$handler
[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
"Desktop"="Default"
[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"Default"="${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT}"
[HKEY_CURRENT_USER\\Control Panel\\Colors]
"Background"="0 128 0"
EOF
}

# The desktop colour set above: the bar and the popup are checked against it.
E2E_DESKTOP_RGB=008000

# The e2e template: the shared template plus the logger and the registry above, made once per logger
# build and copied for every case.
_e2e_template() {
  local stamp
  wine_env_init
  stamp=$( { cat "$VANDREL_TEMPLATE_PREFIX/.ready"; sha1sum <"$SHELLLOG_EXE"; _e2e_prefix_registry; } | sha1sum | cut -c1-40)
  [ -f "$E2E_TEMPLATE/.ready" ] && [ "$(cat "$E2E_TEMPLATE/.ready")" = "$stamp" ] && return 0
  (
    exec 9>"$VANDREL_BUILD/wine/.e2e-lock"
    flock 9
    [ -f "$E2E_TEMPLATE/.ready" ] && [ "$(cat "$E2E_TEMPLATE/.ready")" = "$stamp" ] && exit 0
    wine_fresh_prefix "$E2E_TEMPLATE"
    mkdir -p "$WINEPREFIX/drive_c/e2e"
    cp "$SHELLLOG_EXE" "$WINEPREFIX/drive_c/e2e/ShellLog.exe"
    echo "a document for the logger" >"$WINEPREFIX/drive_c/e2e/doc.vtest"
    _e2e_prefix_registry >"$WINEPREFIX/drive_c/e2e/prefix.reg"
    wine regedit /S 'C:\e2e\prefix.reg' >/dev/null 2>&1
    wineserver -w
    echo "$stamp" >"$E2E_TEMPLATE/.ready"
  )
}

# e2e_begin NAME: a work folder for NAME (screenshots, exports, the prefix), a fresh prefix with the
# program installed, a display of our own and the virtual desktop on it. Cleans up on exit.
e2e_begin() {
  E2E_NAME=$1
  E2E_DIR=${E2E_WORK:-$E2E_BUILD/tests/e2e/work}/$E2E_NAME
  [ -f "$VANDREL_DIST/Vandel.exe" ] || { echo "no $VANDREL_DIST/Vandel.exe: build the Windows side first" >&2; exit 1; }
  [ -f "$SHELLLOG_EXE" ] || { echo "no $SHELLLOG_EXE: build the Windows side first" >&2; exit 1; }
  wine_env_init
  _e2e_template || { echo "could not make the e2e prefix template" >&2; exit 1; }
  rm -rf "$E2E_DIR"
  mkdir -p "$E2E_DIR"
  wine_fresh_prefix "$E2E_DIR/prefix" "$E2E_TEMPLATE"
  mkdir -p "$WINEPREFIX/drive_c/Vandrel"
  cp -a "$VANDREL_DIST/." "$WINEPREFIX/drive_c/Vandrel/"
  E2E_C=$WINEPREFIX/drive_c
  E2E_LOG=$E2E_C/e2e/shell.log
  E2E_DATA=$E2E_C/users/$(id -un)/AppData/Roaming/Vandrel1.0
  trap _e2e_end EXIT
  wine_private_display || exit 1
  xdotool mousemove $((E2E_SCREEN_WIDTH / 2)) $((E2E_SCREEN_HEIGHT / 2))
  e2e_desktop
}

# e2e_desktop: Wine's virtual desktop on the display, for the prefix. A fresh prefix's first program can
# be slow on a busy machine, and now and then Wine's explorer never shows its desktop at all: this waits
# longer than a case, and starts it once more.
e2e_desktop() {
  _e2e_start_desktop
  local deadline=$((SECONDS + E2E_TIMEOUT * 2))
  until _e2e_desktop_up || [ $SECONDS -ge $deadline ]; do sleep 0.1; done
  if ! _e2e_desktop_up; then
    kill "$E2E_EXPLORER_PID" 2>/dev/null
    _e2e_start_desktop
    e2e_wait "the virtual desktop" _e2e_desktop_up
  fi
}

# e2e_begin_bench NAME PROGRAM: e2e_begin NAME, with the benchmark PROGRAM (BENCH_EXE, or the build's
# tests/e2e/PROGRAM) copied to C:\e2e.
e2e_begin_bench() {
  local exe=${BENCH_EXE:-$E2E_BUILD/tests/e2e/$2}
  [ -f "$exe" ] || { echo "no $exe: run make windows first" >&2; exit 1; }
  e2e_begin "$1"
  cp "$exe" "$E2E_C/e2e/$2"
}

_e2e_start_desktop() {
  wine explorer "/desktop=Default,${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT}" >>"$E2E_DIR/explorer.out" 2>&1 &
  E2E_EXPLORER_PID=$!
}

_e2e_desktop_up() {
  xwininfo -root -tree | grep -q "Wine desktop\": (\"explorer.exe\""
}

_e2e_end() {
  local status=$?
  [ $status -eq 0 ] || e2e_shot failure >/dev/null 2>&1
  wine_env_cleanup
  wait 2>/dev/null
  # A passing case leaves its screenshots, not its 700 MB prefix.
  [ $status -eq 0 ] && [ -z "${E2E_KEEP:-}" ] && rm -rf "$E2E_DIR/prefix"
  exit $status
}

e2e_fail() {
  echo "FAIL [$E2E_NAME]: $*" >&2
  echo "  work folder: $E2E_DIR" >&2
  exit 1
}

e2e_note() { echo "[$E2E_NAME] $*"; }

# e2e_wait WHAT COMMAND...: poll COMMAND until it succeeds; fail naming WHAT after $E2E_TIMEOUT seconds.
e2e_wait() {
  local what=$1
  shift
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "timed out waiting for $what"
    sleep 0.1
  done
}

e2e_check() {
  local what=$1
  shift
  "$@" || e2e_fail "$what"
}

# --- the program ----------------------------------------------------------------------------------

# e2e_start_vandel [ARG...]: start the program in the background; E2E_VANDEL_PID is the Wine process.
# Wine's msgbox channel traces the text of every message box, which is how a case reads one;
# E2E_WINEDEBUG adds channels of its own.
e2e_start_vandel() {
  WINEDEBUG=-all,+msgbox${E2E_WINEDEBUG:+,$E2E_WINEDEBUG} wine "$E2E_PROGRAM" "$@" >>"$E2E_DIR/vandel.out" 2>&1 &
  E2E_VANDEL_PID=$!
}

# e2e_start_vandel_closed [ARG...]: start it and wait for the bar, a 1-pixel line (a normal start).
e2e_start_vandel_closed() {
  e2e_start_vandel "$@"
  e2e_wait "the bar window" e2e_bar_window >/dev/null
  e2e_wait_bar_closed
}

e2e_vandel_running() { kill -0 "$E2E_VANDEL_PID" 2>/dev/null; }

# X window of the bar: Wine gives every top-level window of the desktop an X window named after it.
# The bar is the one of that title spanning the desktop.
e2e_bar_window() {
  local id
  for id in $(xdotool search --name "^${E2E_BAR_TITLE}\$" 2>/dev/null); do
    read -r _ _ w _ < <(e2e_geometry "$id") || continue
    [ "$w" -gt 300 ] && { echo "$id"; return 0; }
  done
  return 1
}

# e2e_geometry XID: "x y width height" of an X window, in desktop pixels.
e2e_geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } /Map State:/ { m = $NF }
    END { if (m == "IsViewable") print x, y, w, h; else exit 1 }'
}

e2e_bar_geometry() {
  local id
  id=$(e2e_bar_window) && e2e_geometry "$id"
}

_e2e_bar_is() {
  local want=$1 x y w h
  read -r x y w h < <(e2e_bar_geometry) || return 1
  [ "$x $y $w $h" = "$want" ]
}
e2e_wait_bar_closed() { e2e_wait "the bar closed (1 px)" _e2e_bar_is "0 0 $E2E_SCREEN_WIDTH 1"; }
e2e_wait_bar_open() { e2e_wait "the bar open (17 px)" _e2e_bar_is "0 0 $E2E_SCREEN_WIDTH 17"; }
e2e_bar_open() { _e2e_bar_is "0 0 $E2E_SCREEN_WIDTH 17"; }

# Mapped top-level windows of the desktop with their geometry: "xid x y w h name". Two calls in all,
# so that polling for a window that shows for two seconds stays quick under load.
e2e_windows() {
  local visible
  visible=$(xdotool search --onlyvisible --maxdepth 2 --name '' 2>/dev/null | xargs -r printf '0x%x ')
  xwininfo -root -tree | awk -v visible=" $visible" '
    /^        0x/ && index(visible, " " $1 " ") {
      name = ""
      if (match($0, /"[^"]*":/)) name = substr($0, RSTART + 1, RLENGTH - 3)
      split($(NF - 1), size, /[x+]/)
      split($NF, place, /\+/)
      print $1, place[2], place[3], size[1], size[2], name
    }'
}

# A message box: its caption names its X window, its text comes from Wine's trace.
_e2e_message_shown() {
  grep -qF "trace:msgbox:MSGBOX_OnInit L\"$2\"" "$E2E_DIR/vandel.out" 2>/dev/null &&
    xdotool search --name "^$1\$" >/dev/null 2>&1
}
# e2e_wait_message CAPTION TEXT
e2e_wait_message() { e2e_wait "a message box \"$1\": \"$2\"" _e2e_message_shown "$1" "$2"; }

_e2e_boxes_opened() { grep -c 'trace:msgbox:MSGBOX_OnInit' "$E2E_DIR/vandel.out"; }
# Wine's virtual desktop can leave the X focus on the desktop when a box takes the foreground before its
# window is mapped; keys then reach no window. The focus is given to the box, as a click on it would.
_e2e_focus_box() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ] || return 0
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] || xdotool windowfocus --sync "$id" ||
    echo "could not give the focus to the box \"$1\"" >&2
}
# e2e_answer CAPTION TEXT KEY: wait for the box, answer it with KEY, and wait until it has closed or the
# next box has opened.
e2e_answer() {
  e2e_wait_message "$1" "$2"
  local opened tick
  opened=$(_e2e_boxes_opened)
  _answered() {
    [ "$(_e2e_boxes_opened)" -gt "$opened" ] || ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
  }
  # A key that reaches a box still taking the focus is lost; one box still there, and no next one, after
  # five seconds is asked once more.
  _e2e_focus_box "$1"
  e2e_key "$3"
  for tick in $(seq 1 50); do _answered "$1" && return 0; sleep 0.1; done
  _e2e_focus_box "$1"
  e2e_key "$3"
  e2e_wait "the box \"$2\" to be answered" _answered "$1"
}

# The launch popup: 34 x 34 at the top right of the primary display.
E2E_POPUP_GEOMETRY="$((E2E_SCREEN_WIDTH - 34)) 0 34 34"
e2e_popup_window() { e2e_windows | awk -v g="$E2E_POPUP_GEOMETRY" '$2 " " $3 " " $4 " " $5 == g { print $1; f = 1 } END { exit !f }'; }
e2e_popup_hidden() { ! e2e_popup_window >/dev/null; }

# --- acting as the user -----------------------------------------------------------------------------

e2e_key() { xdotool key --delay 40 "$@"; }
e2e_type() { xdotool type --delay 60 -- "$1"; }

e2e_hotkey_opens() {
  e2e_key "${1:-ctrl+alt+r}"
  e2e_wait_bar_open
}

# e2e_run_line TEXT: open the bar with the hot key, type TEXT (replacing the selected last line) and
# press Enter; the bar closes.
e2e_run_line() {
  e2e_bar_open || e2e_hotkey_opens
  e2e_type "$1"
  e2e_key Return
  e2e_wait_bar_closed
}

# --- what happened -----------------------------------------------------------------------------------

# e2e_reg_query KEY [/v VALUE | /ve]: print what wine reg query printed. Fails with 1 when the key or
# value is absent, which only reg's own "Unable to find" means: a query that fails otherwise (now and then
# one does under a heavy load) is tried once more, and fails with 2 the second time.
e2e_reg_query() {
  local out err=$E2E_DIR/reg-query.err try
  for try in 1 2; do
    out=$(wine reg query "$@" 2>"$err") && { printf '%s\n' "${out//$'\r'/}"; return 0; }
    [[ $out == *"Unable to find"* ]] && return 1
    echo "[$E2E_NAME] wine reg query $* failed (try $try): ${out//$'\r'/} $(tr -d '\r' <"$err")" >&2
    sleep 1
  done
  return 2
}

# e2e_reg KEY VALUE: print the string data of VALUE ("" for the default value); fails when absent.
e2e_reg() {
  local out
  if [ -z "$2" ]; then
    out=$(e2e_reg_query "$1" /ve) || return
  else
    out=$(e2e_reg_query "$1" /v "$2") || return
  fi
  printf '%s\n' "$out" | awk -F '    ' '$3 ~ /^REG_/ { print $4; found = 1 } END { exit !found }'
}

# e2e_reg_set KEY VALUE DATA [TYPE]: a string unless TYPE (REG_DWORD, ...) says otherwise.
# A `wine reg` that fails at once under a heavy load is tried once more; what it said stays in reg.out.
e2e_reg_set() {
  local add=(wine reg add "$1" /v "$2" /t "${4:-REG_SZ}" /d "$3" /f)
  "${add[@]}" >>"$E2E_DIR/reg.out" 2>&1 || { sleep 1 && "${add[@]}" >>"$E2E_DIR/reg.out" 2>&1; } ||
    e2e_fail "could not set $1\\$2"
}

# e2e_reg_is KEY VALUE DATA
e2e_reg_is() {
  local data
  data=$(e2e_reg "$1" "$2") || { echo "$1\\$2 is absent" >>"$E2E_DIR/reg.out"; return 1; }
  [ "$data" = "$3" ] || { echo "$1\\$2 is \"$data\"" >>"$E2E_DIR/reg.out"; return 1; }
}

# Absent, as reg itself says: a query that failed for another reason is no proof.
e2e_reg_absent() { e2e_reg "$1" "$2" >/dev/null; [ $? -eq 1 ]; }
e2e_reg_key_absent() { e2e_reg_query "$1" >/dev/null; [ $? -eq 1 ]; }

# Lines the logger wrote: each is the full command line the shell started it with.
e2e_log() { [ -f "$E2E_LOG" ] && tr -d '\r' <"$E2E_LOG"; }
_e2e_log_has() { e2e_log | grep -qxF -- "$1"; }

# e2e_wait_opened TARGET: wait until the shell handed exactly TARGET (quoted, as the handler's command
# line has it) to the logger.
e2e_wait_opened() {
  e2e_wait "the shell to open $1" _e2e_log_has "\"$E2E_SHELLLOG\" \"$1\""
}

# Checking that something did NOT happen without sleeping: run a line that must reach the logger
# afterwards; once it has, everything typed before it has been handled too.
e2e_sentinel() {
  e2e_run_line "g sentinel${1:-}"
  e2e_wait_opened "http://www.google.com/search?q=sentinel${1:-}&ie=utf-8&oe=utf-8"
}

# e2e_log_is LINE...: the whole log, line by line.
e2e_log_is() {
  local want got
  want=$(printf '%s\n' "$@")
  got=$(e2e_log)
  [ "$got" = "$want" ] || { echo "shell log:"; printf '%s\n' "$got" | sed 's/^/  /'; return 1; } >&2
}

# --- pictures ---------------------------------------------------------------------------------------

# e2e_shot NAME: screenshot of the whole display into the work folder; prints its path.
e2e_shot() {
  import -window root "$E2E_DIR/$1.png" && echo "$E2E_DIR/$1.png"
}

# e2e_pixel PNG X Y: "rrggbb" of one pixel.
e2e_pixel() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | tr 'A-F' 'a-f' | cut -c1-6
}

# e2e_pixel_is PNG X Y RRGGBB
e2e_pixel_is() {
  local got
  got=$(e2e_pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || { echo "pixel ($2,$3) of $(basename "$1"): $got, expected $4" >&2; return 1; }
}

# e2e_area_is PNG X Y W H RRGGBB: every pixel of the rectangle has that colour.
e2e_area_is() {
  local colours
  colours=$(e2e_colours "$@")
  [ "$colours" = "$6" ] || { echo "area $4x$5+$2+$3 of $(basename "$1"): colours $(echo $colours), expected $6" >&2; return 1; }
}

# e2e_colours PNG X Y W H: the distinct colours of a rectangle, "rrggbb" one a line.
e2e_colours() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -unique-colors -depth 8 txt:- |
    awk 'NR > 1 { print tolower(substr($3, 2, 6)) }'
}

# The opacity Wine hands to X for a layered window: alpha (0-255) times 0x01010101.
e2e_opacity() {
  xprop -id "$1" _NET_WM_WINDOW_OPACITY | awk '{ print $NF / 16843009 }'
}
