#!/usr/bin/env bash
# The committed PNG icons and the .ico must be what scripts/render-icons
# makes of the SVG now: a changed drawing with stale renderings would show
# one icon in the menu and another in the title bar.
#   icons-current.sh SCREEN_TOOL
set -euo pipefail

tool=${1:?usage: $0 SCREEN_TOOL}
if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "missing rsvg-convert (scripts/install-deps test installs librsvg2-bin)"
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
fresh=$(mktemp -d "${TMPDIR:-/tmp}/doorsketch-icons.XXXXXX")
trap 'rm -rf "$fresh"' EXIT
"$root/scripts/render-icons" --into "$fresh"

status=0
for png in "$fresh"/icons/*.png; do
  name=icons/$(basename "$png")
  "$tool" same-pixels "$root/app/resources/$name" "$png" || status=1
done
# The .ico holds the PNG files byte for byte, so compare it as it would be
# built from the committed PNGs.
"$root/scripts/render-icons" --ico-from "$root/app/resources/icons" "$fresh/committed.ico"
cmp "$root/app/resources/doorsketch.ico" "$fresh/committed.ico" || status=1
[ "$status" -eq 0 ] && echo "PASS: committed icons match the SVG" ||
  echo "FAIL: run scripts/render-icons and commit app/resources"
exit "$status"
