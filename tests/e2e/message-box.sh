#!/usr/bin/env bash
# End to end, the message box as a window manager sees it: start the real
# program on an X server at 120 dpi, move its window off the middle of the
# screen, empty the door height field with the keyboard and press Draw it.
# The box must come up in the middle of the screen, transient for the
# program's window, asking the window manager for no minimise or maximise
# (its Motif hints), and close on Enter. Its width for its title is checked
# offscreen (tests/window/HandlingTest.cpp), as no window manager draws a title
# here.
#   message-box.sh DOORSKETCH SCREEN_TOOL
# Starts its own Xvfb through scripts/xvfb-session. Exits 77 (skipped) when
# the X tools are missing, except under CI, where that is a failure.
set -euo pipefail

usage="usage: $0 DOORSKETCH SCREEN_TOOL"
here=$(cd "$(dirname "$0")" && pwd)
app=${1:?$usage}
tool=${2:?$usage}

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
  DOORSKETCH_IN_XVFB=1 exec "$here/../../scripts/xvfb-session" --dpi 120 \
    --screen 1600x1000x24 "$0" "$app" "$tool"
fi

. "$here/program-session.sh"
start_program "$app"
wait_for_window

screen_size

# No window manager here: the program's window goes where it is moved.
xdotool windowmove --sync "$window" 0 0
xdotool mousemove 0 0
timeout "$patience" xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
# From Draw it, Tab goes to the text area, the section count and the door
# height field, which it selects; Delete empties it and three Shift+Tab go
# back to Draw it.
xdotool key Tab Tab Tab Delete shift+Tab shift+Tab shift+Tab Return

box=
deadline=$((SECONDS + patience))
while [ -z "$box" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no message box appeared within $patience s"
  box=$(titled_windows | grep -vx "$window" | head -n 1) || true
  sleep 0.05
done

window_geometry "$box"
echo "message box $box at ($x, $y), ${w}x$h, over window $window"
centred_on_screen ||
  fail "the message box at ($x, $y) is not in the middle of the ${screen_w}x$screen_h screen"

transient=$(xprop -id "$box" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*$') ||
  fail "the message box is transient for no window"
[ $((transient)) -eq $((window)) ] ||
  fail "the message box is transient for $transient, not the program's window ($window)"

# flags, functions, decorations, ...: functions 0x8 is minimise, 0x10
# maximise; the decorations of those buttons are 0x20 and 0x40. With no
# functions given (flags without bit 0x1), a window manager allows them all.
hints=$(xprop -id "$box" _MOTIF_WM_HINTS | sed -n 's/^[^=]*= *//p' | tr -d ' ')
IFS=, read -r flags functions decorations _ <<<"$hints"
[ -n "$flags" ] || fail "the message box has no Motif hints"
[ $((flags & 1)) -eq 1 ] && [ $((functions & 0x18)) -eq 0 ] && [ $((decorations & 0x60)) -eq 0 ] ||
  fail "the message box's Motif hints \"$hints\" allow minimise or maximise"

timeout "$patience" xdotool windowfocus --sync "$box" || fail "the message box did not take the focus"
xdotool key Return
deadline=$((SECONDS + patience))
while titled_windows | grep -qx "$box"; do
  [ "$SECONDS" -lt "$deadline" ] || fail "Enter did not close the message box"
  sleep 0.05
done

close_and_expect_end "$tool"
echo "PASS: the message box came up in the middle of the screen, transient for the window, without minimise or maximise, and closed on Enter"
