#!/usr/bin/env bash
# The shortcut document's figures beside their yardsticks, as ratios against the targets (figures, not a
# test: nothing here passes or fails). Run by `make bench` after it built the benchmarks:
#   - one parse of commands.xml with 100,000 shortcuts in a fresh process each time, as start-up parses:
#     ours against libxml2 and pugixml on the same bytes (medians of RUNS runs, taken in turn);
#   - saving at 10k and 100k against a plain write of the same bytes;
#   - opening (read, parse, index) and Load from 1k to 100k shortcuts against the growth of the data;
#   - under Wine, when the Windows build is there (WINDOWS_BUILD, build/windows by default): keystroke
#     completion at 100k, a keystroke in the bar beside a bare edit control (bench-keystroke.sh), and
#     start-up time and memory at 0, 10k and 100k (tests/e2e/bench-startup.sh).
#
#   tests/bench/ratios.sh BENCH_BUILD_DIR [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: $0 BENCH_BUILD_DIR [RUNS]}
windows_build=${WINDOWS_BUILD:-$here/../../build/windows}
runs=${2:-11}
benchmarks=$build/tests/bench/benchmarks
parse_once=$build/tests/bench/ParseOnce
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1), load $(cut -d ' ' -f 1-3 /proc/loadavg)"

# The same document as the benchmarks' CommandsXml.h.
python3 - "$work/commands.xml" <<'PY'
import sys
parts = ['<?xml version="1.0"?><vandel xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
         'xsi:noNamespaceSchemaLocation="Structure.xsd">']
for i in range(100000):
    n = str(i)
    parts.append('<shortcut><path>C:\\Program Files\\Tool ' + n + '\\tool' + n + '.exe</path><param>')
    if i % 4 == 0:
        parts.append('--profile ' + n)
    parts.append('</param><commands>')
    parts.extend('<command>t' + n + k + '</command>' for k in 'abc')
    parts.append('</commands></shortcut>')
parts.append('</vandel>')
open(sys.argv[1], 'w').write(''.join(parts))
PY
echo "commands.xml: 100000 shortcuts, $(wc -c <"$work/commands.xml") bytes"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for parser in ours libxml2 pugixml; do : >"$work/$parser.txt"; done
for ((r = 0; r < runs; r++)); do
  for parser in ours libxml2 pugixml; do "$parse_once" "$parser" "$work/commands.xml" >>"$work/$parser.txt"; done
done
ours=$(median <"$work/ours.txt") libxml2=$(median <"$work/libxml2.txt") pugixml=$(median <"$work/pugixml.txt")
awk -v o="$ours" -v l="$libxml2" -v p="$pugixml" -v n="$runs" 'BEGIN {
  printf "parse 100k, fresh process (median of %d): ours %.1f ms, libxml2 %.1f ms, pugixml %.1f ms\n", n, o / 1000, l / 1000, p / 1000
  printf "  ours / libxml2 = %.2fx (target: at most 0.6x); ours / pugixml = %.2fx (target: at most 1.3x)\n", o / l, o / p
}'

"$benchmarks" --benchmark_filter='^(BM_Open|BM_Load|BM_Save|BM_OfstreamReference|ParseOurs|ParsePugixml|ParseLibxml2)/' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/bench.json" 2>/dev/null
python3 - "$work/bench.json" <<'PY'
import json, sys
times = {}
for b in json.load(open(sys.argv[1]))['benchmarks']:
    if b.get('aggregate_name') == 'median':
        unit = {'ns': 1e-6, 'us': 1e-3, 'ms': 1.0}[b['time_unit']]
        times[b['run_name']] = b['real_time'] * unit
def ms(name):
    return times[name]
for n in (10000, 100000):
    save, plain = ms('BM_Save/%d' % n), ms('BM_OfstreamReference/%d' % n)
    print('save %dk: %.2f ms, plain write of the same bytes %.2f ms: %.2fx (target: at most 2x)' % (n // 1000, save, plain, save / plain))
for name, what in (('BM_Open', 'open (read, parse, index)'), ('BM_Load', 'Load (word lists)')):
    small, large = ms(name + '/1000'), ms(name + '/100000')
    print('%s 1k %.2f ms, 100k %.1f ms: %.0fx for 100x the data (target: at most 120x)' % (what, small, large, large / small))
for n in (10000, 100000):
    o, l, p = ms('ParseOurs/%d' % n), ms('ParseLibxml2/%d' % n), ms('ParsePugixml/%d' % n)
    print('parse %dk, warm loop: ours %.2f ms, libxml2 %.2f ms, pugixml %.2f ms: %.2fx / %.2fx' % (n // 1000, o, l, p, o / l, o / p))
PY

completion=$windows_build/tests/CompletionBench.exe
if [ -f "$completion" ]; then
  "$here/../../tools/with-wine" wine "$completion" 2>/dev/null
  "$here/../e2e/bench-keystroke.sh"
  for shortcuts in 0 10000 100000; do
    echo "start-up at $shortcuts shortcuts:"
    SHORTCUTS=$shortcuts "$here/../e2e/bench-startup.sh" 5 | tail -n 4
  done
else
  echo "no $completion: make windows first for the figures under Wine"
fi
