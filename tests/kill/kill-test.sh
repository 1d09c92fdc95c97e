#!/usr/bin/env bash
# kill-test.sh TRIALS SAVELOOP_EXE WORK: saves commands.xml (2,000 records and growing) in a loop under
# Wine and kills the process with SIGKILL at a random moment, TRIALS times; after each kill the document
# must be there, read, and hold the records of the last finished save or of the one in flight, and the
# next start must keep them and clear every temporary file of ours. Prints the tally; fails on any loss.
set -uo pipefail
trials=$1 saveloop=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/wine-env.sh"
wine_test_prefix

data=$work/data
rm -rf "$work"
mkdir -p "$data"
cp "$saveloop" "$work/SaveLoop.exe"
exe=$(winepath -w "$work/SaveLoop.exe")
folder=$(winepath -w "$data")

wine "$exe" seed "$folder" 2000 || { echo "could not seed the document"; exit 1; }

# The beginning of what a run printed, for a message.
printed() { local text; text=$(head -c 300 "$1" | tr -d '\r'); echo "${text:-nothing printed}"; }

whole=0 lost=0 torn=0 leftovers=0 started=$SECONDS
for trial in $(seq 1 "$trials"); do
  out=$work/loop-$trial.out
  for attempt in 1 2 3; do
    wine "$exe" loop "$folder" >"$out" 2>&1 &
    pid=$!
    # Into its loop first: the kill is to fall among saves, not during start-up.
    for _ in $(seq 1 300); do grep -q '^saved' "$out" && break; kill -0 $pid 2>/dev/null || break; sleep 0.02; done
    grep -qa -E '^(start|saved) ' "$out" && break
    # Wine itself, now and then, loses its server connection before the program runs, or stalls before it
    # and prints nothing through the whole wait: either is ended and started again, a third time at most.
    if [ -s "$out" ] && ! grep -q '^wine client error' "$out"; then break; fi
    kill -KILL $pid 2>/dev/null
    wait $pid 2>/dev/null
    [ "$attempt" -lt 3 ] && echo "trial $trial: $(printed "$out"), started again"
  done
  sleep "0.$(printf '%03d' $((RANDOM % 400)))"
  kill -KILL $pid 2>/dev/null
  wait $pid 2>/dev/null
  confirmed=$(grep -a -E '^(start|saved) [0-9]+' "$out" | tail -n 1 | tr -dc 0-9)
  [ -n "$confirmed" ] || { echo "trial $trial: the loop never started (start $attempt): $(printed "$out")"; exit 1; }
  # Every way through the check prints a line, so a check that printed nothing gave no verdict on the
  # file: it is asked again, and a third silence counts as a loss.
  for attempt in 1 2 3; do
    verdict=$(wine "$exe" check "$folder" "$confirmed" 2>&1 | tr -d '\r')
    [ -z "$verdict" ] || break
    echo "trial $trial: the check printed nothing, asked again"
  done
  case "$verdict" in
    whole*) whole=$((whole + 1)) ;;
    torn*) torn=$((torn + 1)); echo "trial $trial: $verdict" ;;
    *) lost=$((lost + 1)); echo "trial $trial: $verdict" ;;
  esac
  left=$(sed -n 's/.*(\([0-9]*\) temporary files.*/\1/p' <<<"$verdict")
  leftovers=$((leftovers + ${left:-0}))
done
echo "kill test: $trials trials in $((SECONDS - started)) s: $whole whole, $lost lost, $torn torn;" \
  "$leftovers temporary files left by the kills, all cleared by the next start"
[ $lost -eq 0 ] && [ $torn -eq 0 ]
