#!/usr/bin/env bash
# The edit page's figures under Wine (not a test): opening the store, Load, the first opening of the edit
# page (the panel made), filling the shortcut list, opening the notes page (the showing's own share) and
# the edit page, each until it is painted, selecting an entry, one keystroke in the find box and a move
# to a display at 150 %, with 100, 10,000 and 100,000 shortcuts.
#
#   tests/e2e/bench-panel.sh        (after `make windows`)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e.sh"
e2e_begin_bench bench-panel PanelBench.exe
echo "milliseconds, median of 5; $(nproc) CPUs: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2-); load $(cut -d ' ' -f 1-3 /proc/loadavg)"
echo "(targets at 100,000: edit page, select and keystroke under 100 ms each)"
wine 'C:\e2e\PanelBench.exe' "$@" 2>/dev/null | tr -d '\r'
