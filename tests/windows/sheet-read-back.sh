#!/usr/bin/env bash
# The Windows program's sheets, read back on Linux: poppler's tools are
# Linux programs, so the tests under wine cannot read the PDFs they write.
# The Windows build (under wine) and the Linux build each export the same
# doors from the command line; the PDFs must have the same pages, sizes
# and words, no word over another on the Windows sheet, and the cut
# lists must be the same bytes.
#   sheet-read-back.sh WINDOWS_ZIP LINUX_PROGRAM
# The Windows program is the one the ZIP ships, with its DLLs beside it.
# Starts its own Xvfb through scripts/xvfb-session (wine's desktop needs
# an X server).
set -euo pipefail

usage="usage: $0 WINDOWS_ZIP LINUX_PROGRAM"
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
windows_zip=$(realpath "${1:?$usage}")
linux_program=$(realpath "${2:?$usage}")

if [ -z "${DOORSKETCH_IN_XVFB:-}" ]; then
  DOORSKETCH_IN_XVFB=1 exec "$repo/scripts/xvfb-session" "$0" "$@"
fi
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do unset "$name"; done

# shellcheck source=wine-prefix.sh
. "$here/wine-prefix.sh" read-back
export DOORSKETCH_WINE_REGISTRY=$repo/cmake/wine-desktop.reg
finish() { remove_wine_prefix; }
trap finish EXIT
(cd "$work" && cmake -E tar xf "$windows_zip")
windows_program=$(find "$work" -name doorsketch.exe | head -1)
fail() { echo "FAIL: $*"; exit 1; }
on_windows() { run "$windows_program" "$@"; }
on_linux() { QT_QPA_PLATFORM=offscreen "$linux_program" "$@"; }

# Each word of a PDF with its box, one per line: "x1 y1 x2 y2 word", in
# points.
words() {
  pdftotext -bbox "$1" - | sed -n \
    's/.*<word xMin="\([0-9.]*\)" yMin="\([0-9.]*\)" xMax="\([0-9.]*\)" yMax="\([0-9.]*\)">\(.*\)<\/word>.*/\1 \2 \3 \4 \5/p'
}

# The doors, as their command lines: fixed dates and papers, so both
# sheets agree (a sheet's paper is otherwise the locale's, which wine's and
# this machine's need not share).
doors=(
  "initial:--date 2026-01-01 --paper A4"
  "mm:--unit mm --date 2026-01-01 --paper A4 --job Kitchen --customer Smith --joint-allowance 20 --panel-allowance 8"
  "wide:--height 500 --width 5000 --mullion-height 200 --sections 4 --unit cm --date 2026-01-01 --paper A4"
  "letter:--unit in --step 1/16 --height 80 --width 32 --mullion-width 2-1/4 --mullion-height 36 --paper Letter --date 2026-01-01"
)
for door in "${doors[@]}"; do
  name=${door%%:*}
  read -r -a options <<<"${door#*:}"
  for format in pdf csv; do
    on_windows --export "Z:$work/$name-windows.$format" "${options[@]}" ||
      fail "$name: the Windows program's --export of its $format ended with status $?"
    on_linux --export "$work/$name-linux.$format" "${options[@]}" ||
      fail "$name: the Linux program's --export of its $format ended with status $?"
    [ -s "$work/$name-windows.$format" ] || fail "$name: the Windows program wrote no $format"
  done

  cmp -s "$work/$name-windows.csv" "$work/$name-linux.csv" ||
    fail "$name: the cut lists differ: $(diff <(cat -A "$work/$name-windows.csv") <(cat -A "$work/$name-linux.csv") | head -5)"

  for field in Pages "Page size"; do
    windows_value=$(pdfinfo "$work/$name-windows.pdf" | sed -n "s/^$field: *//p")
    linux_value=$(pdfinfo "$work/$name-linux.pdf" | sed -n "s/^$field: *//p")
    [ "$windows_value" = "$linux_value" ] ||
      fail "$name: $field is $windows_value on Windows, $linux_value on Linux"
  done

  words "$work/$name-windows.pdf" >"$work/$name-windows.words"
  words "$work/$name-linux.pdf" >"$work/$name-linux.words"
  [ -s "$work/$name-linux.words" ] || fail "$name: no words on the Linux sheet"
  # The same words (Windows measures text through DirectWrite, whose
  # widths differ from FreeType's, so the places differ by some points),
  # and on the Windows sheet too no word over another.
  diff <(cut -d ' ' -f 5- "$work/$name-windows.words" | sort) \
    <(cut -d ' ' -f 5- "$work/$name-linux.words" | sort) >"$work/$name.diff" ||
    fail "$name: the words differ (< Windows, > Linux): $(head -6 "$work/$name.diff" | tr '\n' ' ')"
  awk -v door="$name" '
    { x1[NR] = $1; y1[NR] = $2; x2[NR] = $3; y2[NR] = $4; text[NR] = $5
      for (i = 1; i < NR; ++i)
        if (x1[i] < $3 - 0.1 && $1 < x2[i] - 0.1 && y1[i] < $4 - 0.1 && $2 < y2[i] - 0.1) {
          printf "FAIL: %s: \"%s\" and \"%s\" overlap on the Windows sheet\n", door, text[i], $5
          bad = 1; exit } }
    END { exit bad }' "$work/$name-windows.words" || exit 1
  echo "$name: the same $(wc -l <"$work/$name-linux.words") words, none over another, on $(pdfinfo "$work/$name-linux.pdf" | sed -n 's/^Page size: *//p'); the same cut list"
done
home_unchanged || fail "the test changed the user's home"
echo "PASS: the Windows program's sheets and cut lists read back as the Linux program's"
