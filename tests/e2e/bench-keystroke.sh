#!/usr/bin/env bash
# A keystroke in the bar's input line under Wine (not a test): from the key's messages to the line
# painted, at 100,000 shortcuts (300,000 completion words), beside a bare edit control of the same style
# and font in a plain window and in one layered as the bar is, taken in turn in one run. Prints the median
# and the worst of every keystroke, with the machine's load.
#
#   tests/e2e/bench-keystroke.sh [SHORTCUTS [ROUNDS]]     (after `make windows`)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e.sh"
e2e_begin_bench bench-keystroke KeystrokeBench.exe
echo "$(nproc) CPUs: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2-); load $(cut -d ' ' -f 1-3 /proc/loadavg)"
echo "(target at 100,000 shortcuts: the bar's median at most 1000 us)"
wine 'C:\e2e\KeystrokeBench.exe' "$@" 2>/dev/null | tr -d '\r'
echo "load after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
