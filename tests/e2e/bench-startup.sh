#!/usr/bin/env bash
# Start-up figures (not a test): from process start to the bar being ready, with 10,000 shortcuts in
# commands.xml, beside a minimal Win32 program that shows one window and takes the same hot key.
# Both run in one prefix and desktop, alternately, RUNS times each after one warm-up.
#
#   tests/e2e/bench-startup.sh [RUNS]        (after `make windows`; SHORTCUTS=n for another size)
#
# "window": the top-level window titled "Vandrel 1.001" exists (Wine gives it an X window).
# "ready":  a Ctrl+Alt+R press grows it to 17 pixels, so the hot key is registered and the message loop
#           runs; the time is that of the press that worked (presses are repeated every 20 ms).
# "memory": the private memory of the program's process (Linux's count: private clean and dirty pages
#           and swap), half a second after it is ready;
# "settled": the same, sampled every 2 seconds until two readings agree (within 1 %), so that what the
#           program does after it is ready (the document read on its worker thread, fills in idle time)
#           is counted. The log's writer thread, which ends a second after the last line, is gone by then;
#           "memory" may fall while it runs.
# "words":  Vandel.exe's trace says "word lists shown" (its start-up trace is on in every run, read from
#           Wine's output as it comes): the completion list is in. Its ratio is against the minimal
#           program's ready.
# Then one more start of Vandel.exe is opened with the hot key and closed with Esc OPENINGS times (100),
# with its opening trace on, and IDLE_OPENINGS times (5) more after it sat IDLE_SECONDS (5) idle and had
# its pages paged out (page-out.py, as Windows trims an idle program's working set): the median and worst
# of the times from the hot key's message taken to the input line focused and to the open bar painted.
# STEPS=1 adds one start of Vandel.exe with its start-up trace and Wine's timestamps and DLL loads, and
# prints the trace's steps and the DLLs loaded before the hot key that the minimal program, started the
# same way, never loads (the whole logs are left in the work folder as steps.log and minimal-steps.log).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e.sh"
RUNS=${1:-7}
SHORTCUTS=${SHORTCUTS:-10000}
MINIMAL_EXE=${MINIMAL_EXE:-$E2E_BUILD/tests/e2e/MinimalWindow.exe}
[ -f "$MINIMAL_EXE" ] || { echo "no $MINIMAL_EXE: run make windows first" >&2; exit 1; }

E2E_WORK=${E2E_WORK:-$E2E_BUILD/tests/e2e/work}
e2e_begin bench-startup
cp "$MINIMAL_EXE" "$E2E_C/e2e/MinimalWindow.exe"

e2e_reg_set 'HKCU\SOFTWARE\Vandrel' VandrelLocation "$E2E_PROGRAM"
e2e_reg_set 'HKCU\SOFTWARE\Vandrel' VandrelHotKey ctrl+alt+r
mkdir -p "$E2E_DATA"
{
  printf '<?xml version="1.0" ?>\r\n<vandel>'
  for ((i = 1; i <= SHORTCUTS; i++)); do
    printf '<shortcut><path>C:\\e2e\\doc.vtest</path><param>%d</param><commands><command>word%05d</command></commands></shortcut>' "$i" "$i"
  done
  printf '</vandel>\r\n'
} >"$E2E_DATA/commands.xml"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The private memory in KiB of the program named $1 in this prefix (other prefixes may run it too): of
# the Linux processes whose command line names it (Wine's loader may be one of them), the largest.
private_kib_of() {
  local pid kib largest=0
  for pid in $(pgrep -f "$1"); do
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" || continue
    kib=$(awk '/^(Private_Clean|Private_Dirty|Swap):/ { kib += $2 } END { print kib + 0 }' "/proc/$pid/smaps_rollup" 2>/dev/null) || continue
    ((kib > largest)) && largest=$kib
  done
  echo "$largest"
}

# settled_kib_of PROGRAM: its private memory once two readings 2 s apart agree (at most a minute).
settled_kib_of() {
  local before now deadline=$((SECONDS + 60))
  now=$(private_kib_of "$1")
  while :; do
    sleep 2
    before=$now
    now=$(private_kib_of "$1")
    ((now * 100 >= before * 99 && now * 100 <= before * 101)) && break
    [ $SECONDS -lt $deadline ] || break
  done
  echo "$now"
}

# one_run PROGRAM [LOG]: prints "window_ms ready_ms memory_kib settled_kib words_ms", the times from the
# moment the process is started (words_ms 0 for the minimal program). Vandel.exe writes its start-up trace
# and Wine's to LOG (steps.log unless given; with a LOG, Wine's timestamps and DLL loads too).
one_run() {
  local start window ready pid id deadline memory settled words log=${2:-$E2E_DIR/run.log} watcher
  local words_file=$E2E_DIR/words.ms
  rm -f "$words_file"
  start=$(now_ms)
  if [ -n "${2:-}" ]; then
    VANDREL_STARTUP_TRACE=1 WINEDEBUG=+timestamp,+loaddll,warn+seh wine "$1" >"$log" 2>&1 &
  elif [ "$1" = "$E2E_PROGRAM" ]; then
    VANDREL_STARTUP_TRACE=1 WINEDEBUG=-all,warn+seh wine "$1" >"$log" 2>&1 &
  else
    wine "$1" >/dev/null 2>&1 &
  fi
  pid=$!
  # The words' line is watched for as Wine writes it (tail follows the file as it grows).
  if [ "$1" = "$E2E_PROGRAM" ]; then
    (set +o pipefail; tail --pid="$pid" -n +1 -F "$log" 2>/dev/null | grep -m 1 -q 'start-up .*: word lists shown' && now_ms >"$words_file") &
  else
    (echo "$start" >"$words_file") &
  fi
  watcher=$!
  deadline=$((SECONDS + 60))
  until id=$(e2e_bar_window); do
    [ $SECONDS -lt $deadline ] || { echo "timeout" >&2; kill "$pid"; return 1; }
    sleep 0.005
  done
  window=$(now_ms)
  while :; do
    ready=$(now_ms)
    xdotool key ctrl+alt+r
    sleep 0.02
    _e2e_bar_is "0 0 $E2E_SCREEN_WIDTH 17" && break
    [ $SECONDS -lt $deadline ] || { echo "timeout" >&2; kill "$pid"; return 1; }
  done
  until [ -s "$words_file" ]; do
    [ $SECONDS -lt $deadline ] || { echo "timeout: no word lists" >&2; kill "$pid" "$watcher"; return 1; }
    sleep 0.005
  done
  words=$(($(cat "$words_file") - start))
  sleep 0.5
  memory=$(private_kib_of "${1##*\\}")
  settled=$(settled_kib_of "${1##*\\}")
  kill "$pid"
  wait "$pid" 2>/dev/null
  e2e_wait "the window to go" eval '! e2e_bar_window >/dev/null'
  echo "$((window - start)) $((ready - start)) $memory $settled $words"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

echo "machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1), $(wine --version)"
echo "commands.xml: $SHORTCUTS shortcuts, $(wc -c <"$E2E_DATA/commands.xml") bytes"
one_run "$E2E_PROGRAM" >/dev/null && one_run 'C:\e2e\MinimalWindow.exe' >/dev/null || exit 1
: >"$E2E_DIR/vandel.txt"
: >"$E2E_DIR/minimal.txt"
row() { awk '{ printf "%4d / %4d / %4d ms %6.1f / %6.1f MiB", $1, $2, $5, $3 / 1024, $4 / 1024 }' <<<"$1"; }
mrow() { awk '{ printf "%4d / %4d ms %6.1f / %6.1f MiB", $1, $2, $3 / 1024, $4 / 1024 }' <<<"$1"; }
printf '%-5s %-48s %-41s\n' run "Vandel.exe window/ready/words memory/settled" "minimal window/ready memory/settled"
for ((r = 1; r <= RUNS; r++)); do
  v=$(one_run "$E2E_PROGRAM") || exit 1
  m=$(one_run 'C:\e2e\MinimalWindow.exe') || exit 1
  echo "$v" >>"$E2E_DIR/vandel.txt"
  echo "$m" >>"$E2E_DIR/minimal.txt"
  printf '%-5s %-48s %-41s\n' "$r" "$(row "$v")" "$(mrow "$m")"
done
column_median() { cut -d ' ' -f "$1" "$2" | median; }
vw=$(column_median 1 "$E2E_DIR/vandel.txt") vr=$(column_median 2 "$E2E_DIR/vandel.txt")
vm=$(column_median 3 "$E2E_DIR/vandel.txt") vs=$(column_median 4 "$E2E_DIR/vandel.txt")
vwords=$(column_median 5 "$E2E_DIR/vandel.txt")
mw=$(column_median 1 "$E2E_DIR/minimal.txt") mr=$(column_median 2 "$E2E_DIR/minimal.txt")
mm=$(column_median 3 "$E2E_DIR/minimal.txt") ms=$(column_median 4 "$E2E_DIR/minimal.txt")
file_kib=$(($(wc -c <"$E2E_DATA/commands.xml") / 1024))
echo "median: Vandel.exe window $vw ms, ready $vr ms, words in $vwords ms, $((vm / 1024)) MiB, settled $((vs / 1024)) MiB;" \
  "minimal window $mw ms, ready $mr ms, $((mm / 1024)) MiB, settled $((ms / 1024)) MiB"
# Targets: ready at most 1.15x the minimal program's with no shortcuts, 1.2x at 10,000 and 1.5x at
# 100,000, and the words in at most 1.5x its ready at 100,000; settled memory at most the minimal
# program's plus 3 MiB with no shortcuts and plus twice the file's size at 100,000.
target=$( ((SHORTCUTS >= 100000)) && echo 1.5 || { ((SHORTCUTS >= 10000)) && echo 1.2 || echo 1.15; })
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "ratio (ready): $(ratio "$vr" "$mr")x (target: at most ${target}x)"
echo "ratio (words in): $(ratio "$vwords" "$mr")x (target: at most 1.5x at 100,000)"
over() {
  awk -v v="$1" -v m="$2" -v f="$file_kib" 'BEGIN {
    printf "%.1f MiB over the minimal program", (v - m) / 1024
    if (f > 0) printf " = %.2fx the file", (v - m) / f }'
}
echo "memory (0.5 s after ready, the log's writer running): $(over "$vm" "$mm")"
echo "settled memory (the log's writer ended): $(over "$vs" "$ms") (target: at most 3 MiB empty, 2x at 100,000)"

# --- openings -------------------------------------------------------------------------------------
OPENINGS=${OPENINGS:-100}
IDLE_OPENINGS=${IDLE_OPENINGS:-5}
IDLE_SECONDS=${IDLE_SECONDS:-5}
openings_log=$E2E_DIR/openings.log
VANDREL_OPENING_TRACE=1 WINEDEBUG=-all,warn+seh wine "$E2E_PROGRAM" >"$openings_log" 2>&1 &
opening_pid=$!
painted_count() { grep -c 'OutputDebugStringA "Vandel: opening .*: painted' "$openings_log"; }
# open_once: the hot key, until the trace says the bar was painted; then Esc, until it is closed again.
open_once() {
  local before
  before=$(painted_count)
  xdotool key ctrl+alt+r
  e2e_wait "the bar painted open" eval '(($(painted_count) > before))'
  e2e_wait_bar_open
  xdotool key Escape
  e2e_wait_bar_closed
}
e2e_wait "the bar window" e2e_bar_window >/dev/null
e2e_wait_bar_closed
# The first opening may still wait for the input line's DLL: the start's own cost, not an opening's.
open_once
sleep 1
for ((o = 1; o <= OPENINGS; o++)); do open_once; done
vandel_pid=$(for p in $(pgrep -f Vandel.exe); do
  tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qx "WINEPREFIX=$WINEPREFIX" && echo "$p"
done | head -n 1)
paged_out=0
for ((o = 1; o <= IDLE_OPENINGS; o++)); do
  sleep "$IDLE_SECONDS"
  paged_out=$(python3 "$here/page-out.py" "$vandel_pid") || paged_out=?
  open_once
done
kill "$opening_pid"
wait "$opening_pid" 2>/dev/null
# opening_figures STEP FIRST LAST: "median / worst ms" of STEP over openings FIRST to LAST (1-based, of
# those traced after the first), the hot key's time in the queue added.
opening_figures() {
  sed -n "s/.*OutputDebugStringA \"Vandel: opening \([0-9.]*\) ms (queued \([0-9]*\)): $1\\\\n\"\$/\1 \2/p" "$openings_log" |
    awk '{ print $1 + $2 }' | sed -n "$(($2 + 1)),$(($3 + 1))p" | sort -g |
    awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "median %.1f ms, worst %.1f ms", m, v[NR] }'
}
echo "openings (from the hot key's message to the input line focused / to the bar painted open):"
echo "  $OPENINGS in a row: focused $(opening_figures 'input line focused' 1 "$OPENINGS"); painted $(opening_figures painted 1 "$OPENINGS") (target: median at most 16 ms, worst at most 50 ms)"
last=$((OPENINGS + IDLE_OPENINGS))
echo "  $IDLE_OPENINGS after ${IDLE_SECONDS} s idle, paged out ($paged_out KiB at the last): focused $(opening_figures 'input line focused' $((OPENINGS + 1)) "$last"); painted $(opening_figures painted $((OPENINGS + 1)) "$last")"

if [ -n "${STEPS:-}" ]; then
  one_run "$E2E_PROGRAM" "$E2E_DIR/steps.log" >/dev/null || exit 1
  echo "start-up steps (ms since the process was created, +ms since the step before):"
  sed -n 's/.*OutputDebugStringA "Vandel: start-up \(.*\)\\n"$/  \1/p' "$E2E_DIR/steps.log"
  one_run 'C:\e2e\MinimalWindow.exe' "$E2E_DIR/minimal-steps.log" >/dev/null || exit 1
  # The DLLs' file names, the programs' own left out.
  loaded() {
    sed -n 's/.*trace:loaddll:build_module Loaded L"\([^"]*\)".*/\1/p' | sed 's/.*\\//' | tr 'A-Z' 'a-z' |
      grep -v '\.exe$' | sort -u
  }
  extra=$(comm -23 <(sed '/start-up .*: hot key registered/q' "$E2E_DIR/steps.log" | loaded) \
    <(loaded <"$E2E_DIR/minimal-steps.log") | tr '\n' ' ')
  echo "DLLs loaded before the hot key that the minimal program does not load: ${extra:-none}"
fi
