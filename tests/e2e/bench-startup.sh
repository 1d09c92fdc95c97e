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

# one_run PROGRAM: prints "window_ms ready_ms" from the moment the process is started.
one_run() {
  local start window ready pid id deadline
  start=$(now_ms)
  wine "$1" >/dev/null 2>&1 &
  pid=$!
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
  kill "$pid"
  wait "$pid" 2>/dev/null
  e2e_wait "the window to go" eval '! e2e_bar_window >/dev/null'
  echo "$((window - start)) $((ready - start))"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

echo "machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1), $(wine --version)"
echo "commands.xml: $SHORTCUTS shortcuts, $(wc -c <"$E2E_DATA/commands.xml") bytes"
one_run "$E2E_PROGRAM" >/dev/null && one_run 'C:\e2e\MinimalWindow.exe' >/dev/null || exit 1
: >"$E2E_DIR/vandel.txt"
: >"$E2E_DIR/minimal.txt"
printf '%-5s %-22s %-22s\n' run "Vandel.exe window/ready" "minimal window/ready"
for ((r = 1; r <= RUNS; r++)); do
  v=$(one_run "$E2E_PROGRAM") || exit 1
  m=$(one_run 'C:\e2e\MinimalWindow.exe') || exit 1
  echo "$v" >>"$E2E_DIR/vandel.txt"
  echo "$m" >>"$E2E_DIR/minimal.txt"
  printf '%-5s %-22s %-22s\n' "$r" "${v/ / ms / } ms" "${m/ / ms / } ms"
done
vw=$(cut -d ' ' -f 1 "$E2E_DIR/vandel.txt" | median) vr=$(cut -d ' ' -f 2 "$E2E_DIR/vandel.txt" | median)
mw=$(cut -d ' ' -f 1 "$E2E_DIR/minimal.txt" | median) mr=$(cut -d ' ' -f 2 "$E2E_DIR/minimal.txt" | median)
echo "median: Vandel.exe window $vw ms, ready $vr ms; minimal window $mw ms, ready $mr ms"
echo "ratio (ready): $(awk -v a="$vr" -v b="$mr" 'BEGIN { printf "%.2f", a / b }')x (target: at most 1.3x)"
