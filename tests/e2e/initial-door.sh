#!/usr/bin/env bash
# End to end, as a user sees it: start the real program on an X server at
# 120 dpi, wait for its window, check the window's size and place and the
# empty picture area, press Enter, and check that the picture area shows
# exactly the core's picture of the initial door. Then close the window and
# expect the program to end cleanly.
#   initial-door.sh DOORSKETCH SCREEN_TOOL [--save-window FILE.png]
# Starts its own Xvfb through scripts/xvfb-session. Exits 77 (skipped) when
# the X tools are missing, except under CI, where that is a failure.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
app=${1:?usage: $0 DOORSKETCH SCREEN_TOOL [--save-window FILE.png]}
tool=${2:?usage: $0 DOORSKETCH SCREEN_TOOL [--save-window FILE.png]}
save_window=
if [ "${3:-}" = "--save-window" ]; then
  save_window=${4:?--save-window needs a file name}
fi

if [ -z "${DOORSKETCH_IN_XVFB:-}" ]; then
  missing=()
  for tool_name in Xvfb xrdb xdotool xwininfo xprop timeout; do
    command -v "$tool_name" >/dev/null 2>&1 || missing+=("$tool_name")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "missing ${missing[*]} (scripts/install-deps test installs them)"
    [ -n "${CI:-}" ] && exit 1
    exit 77
  fi
  DOORSKETCH_IN_XVFB=1 exec "$here/../../scripts/xvfb-session" "$0" "$@"
fi

# The window's design at 120 dpi: the client area, and the picture area
# inside it.
client_w=1206 client_h=713
image_x=576 image_y=24 image_w=609 image_h=617

fail() {
  echo "FAIL: $*"
  if [ -s "$log" ]; then
    echo "--- the program's output:"
    cat "$log"
  fi
  exit 1
}

log=$(mktemp "${TMPDIR:-/tmp}/doorsketch-e2e.XXXXXX")
app_pid=
stop_app() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  rm -f "$log"
}
trap stop_app EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

"$app" >"$log" 2>&1 &
app_pid=$!

# No window manager runs here, so the window is a plain child of the root
# window, unframed, where the program itself puts it.
# Patience for a sanitizer build on a loaded machine; only a failing run
# waits this long.
patience=30
window=
deadline=$((SECONDS + patience))
while [ "$SECONDS" -lt "$deadline" ]; do
  window=$(xdotool search --onlyvisible --name '^Door Sketch$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before showing its window"
  sleep 0.05
done
[ -n "$window" ] || fail "no window \"Door Sketch\" appeared within $patience s"

field() { sed -n "s/^ *$1: *//p" <<<"$2"; }
info=$(xwininfo -id "$window")
x=$(field 'Absolute upper-left X' "$info")
y=$(field 'Absolute upper-left Y' "$info")
w=$(field 'Width' "$info")
h=$(field 'Height' "$info")
root=$(xwininfo -root)
screen_w=$(field 'Width' "$root")
screen_h=$(field 'Height' "$root")
echo "window $window at ($x, $y), ${w}x$h, on a ${screen_w}x$screen_h screen"

[ "$w" -eq "$client_w" ] && [ "$h" -eq "$client_h" ] ||
  fail "client area is ${w}x$h, expected ${client_w}x$client_h"
# Centred: within a pixel, since an odd margin cannot split evenly.
dx=$((2 * x - (screen_w - w)))
dy=$((2 * y - (screen_h - h)))
[ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
  fail "window at ($x, $y) is not centred on the ${screen_w}x$screen_h screen"

# The program's icon, as the window manager and the task bar read it.
icon=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ') || true
[ "$icon" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) " ] ||
  fail "the window's icon sizes are \"$icon\", expected 16, 32, 48 and 64"

# Keep the pointer off the window, so no control shows a hover state.
xdotool mousemove 0 0

picture=("$((x + image_x))" "$((y + image_y))" "$image_w" "$image_h")
"$tool" expect-empty "${picture[@]}" || fail "the picture area is not empty before the first press"

# Give the window the keyboard focus, as a window manager would when it
# maps a new window, then press Enter on the (virtual) keyboard: it goes to
# the focused control, which must be the Draw button.
timeout "$patience" xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
xdotool key Return

"$tool" expect-door "${picture[@]}" "$PWD" || fail "the picture area does not show the initial door"

if [ -n "$save_window" ]; then
  "$tool" save "$x" "$y" "$w" "$h" "$save_window"
  echo "saved the window to $save_window"
fi

"$tool" close "$window"
deadline=$((SECONDS + patience))
while kill -0 "$app_pid" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end within $patience s of its window being closed"
  sleep 0.05
done
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status after its window was closed"
echo "PASS: window mapped with its icon, Enter drew the initial door, closing the window ended the program"
