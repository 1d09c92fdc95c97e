#!/usr/bin/env bash
# Checks the compiled help file: a CHM archive (ITSF header) whose directory holds every file its project
# lists, each extracting to the very bytes of its source, and a contents file naming every page.
# Usage: check-help-file.sh CHM SOURCE_FOLDER
set -euo pipefail
chm=$1 src=$2
fail() { echo "help file: $*" >&2; exit 1; }

[ -s "$chm" ] || fail "$chm is missing or empty"
[ "$(head -c 4 "$chm")" = ITSF ] || fail "$chm has no ITSF signature"

listing=$(chmls -n -p list "$chm" 2>/dev/null)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
files=$(sed -n '/^\[FILES\]/,/^\[/{/^\[/d;/^$/d;p}' "$src/Vandrel_Help.hhp")
[ -n "$files" ] || fail "the project lists no files"
for f in $files; do
  grep -qx "/$f" <<<"$listing" || fail "$f is not in the archive"
  chmls extract "$chm" "/$f" "$tmp/$f" >/dev/null 2>&1
  cmp -s "$tmp/$f" "$src/$f" || fail "$f does not extract to its source"
  case $f in *.html) grep -q "value=\"$f\"" "$src/toc.hhc" || fail "$f is not in the contents" ;; esac
done
grep -qx "/toc.hhc" <<<"$listing" || fail "no contents file in the archive"
echo "help file: $(wc -w <<<"$files") files, all present and intact"
