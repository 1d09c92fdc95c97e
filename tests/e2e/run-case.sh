#!/usr/bin/env bash
# Runs one end-to-end case alone: tests/e2e/run-case.sh NAME (the function case_NAME of a cases*.sh file).
# Screenshots and outputs go to build/windows/tests/e2e/work/NAME/; the prefix is kept when it fails.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e.sh"
for cases in "$here"/cases*.sh; do source "$cases"; done
[ $# -eq 1 ] && declare -F "case_$1" >/dev/null || {
  echo "usage: $0 NAME; cases: $(declare -F | sed -n 's/^declare -f case_//p' | tr '\n' ' ')" >&2
  exit 2
}
e2e_begin "$1"
"case_$1"
e2e_note passed
