#!/usr/bin/env bash
# End to end, as a user sees it: start the real program on an X server at
# 120 dpi (or a whole multiple of it), wait for its window, check the
# window's size, place and icon and the empty picture area, press Enter,
# and check that the picture area shows exactly the core's picture of the
# initial door. Then close the window and expect the program to end
# cleanly. With --theme, under Qt's GTK platform theme and that GTK theme,
# also check that the text area, its selection and the credit bar read on
# the panel the theme gives (Adwaita: the blue credit bar as always).
#   initial-door.sh DOORSKETCH SCREEN_TOOL [--dpi 120|240|...] [--theme Adwaita|Adwaita:dark]
#                   [--save-window FILE.png]
# Starts its own Xvfb through scripts/xvfb-session. Exits 77 (skipped) when
# the X tools are missing, except under CI, where that is a failure.
set -euo pipefail

usage="usage: $0 DOORSKETCH SCREEN_TOOL [--dpi N] [--theme Adwaita|Adwaita:dark] [--save-window FILE.png]"
here=$(cd "$(dirname "$0")" && pwd)
app=${1:?$usage}
tool=${2:?$usage}
shift 2
dpi=120
theme=
save_window=
while [ $# -gt 0 ]; do
  case "$1" in
    --dpi) dpi=${2:?$usage}; shift 2 ;;
    --theme) theme=${2:?$usage}; shift 2 ;;
    --save-window) save_window=${2:?$usage}; shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
# The design is in pixels at 120 dpi; at a whole multiple of that every
# size is that multiple, with no rounding to argue about.
if [ $((dpi % 120)) -ne 0 ] || [ "$dpi" -eq 0 ]; then
  echo "--dpi must be a whole multiple of 120" >&2
  exit 2
fi
scale=$((dpi / 120))
# What the theme's panel and the credit bar's text must be (RRGGBB, or -
# for any that reads): the GTK theme's window colour as Qt 6.4 takes it.
case "$theme" in
  '') ;;
  Adwaita) panel=efefef credit_ink=0000ff ;;
  Adwaita:dark) panel=323232 credit_ink=- ;;
  *) echo "--theme must be Adwaita or Adwaita:dark" >&2; exit 2 ;;
esac

# shellcheck source=e2e-lib.sh
. "$here/e2e-lib.sh"

if [ -z "${DOORSKETCH_IN_XVFB:-}" ]; then
  require Xvfb xrdb xdotool xwininfo xprop timeout
  # Qt's GTK platform theme: package qt6-gtk-platformtheme.
  [ -z "$theme" ] || require plugin:platformthemes/libqgtk3.so
  DOORSKETCH_IN_XVFB=1 exec "$here/../../scripts/xvfb-session" --dpi "$dpi" \
    --screen "$((1600 * scale))x$((1000 * scale))x24" "$0" "$app" "$tool" --dpi "$dpi" \
    ${theme:+--theme "$theme"} ${save_window:+--save-window "$save_window"}
fi
[ -z "$theme" ] || export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$theme

# The window's design at 120 dpi: the client area, and the picture area
# inside it.
client_w=$((1206 * scale)) client_h=$((713 * scale))
image_x=$((576 * scale)) image_y=$((24 * scale)) image_w=$((609 * scale)) image_h=$((617 * scale))
memo_x=$((32 * scale)) memo_y=$((400 * scale)) memo_w=$((521 * scale)) memo_h=$((273 * scale))
credit_y=$((690 * scale)) credit_h=$((23 * scale))

. "$here/program-session.sh"
start_program "$app"
wait_for_window

window_geometry "$window"
screen_size
echo "window $window at ($x, $y), ${w}x$h, on a ${screen_w}x$screen_h screen at $dpi dpi"

[ "$w" -eq "$client_w" ] && [ "$h" -eq "$client_h" ] ||
  fail "client area is ${w}x$h, expected ${client_w}x$client_h"
centred_on_screen ||
  fail "window at ($x, $y) is not centred on the ${screen_w}x$screen_h screen"

# The program's icon, as the window manager and the task bar read it. Qt
# offers it in the sizes it picks for the screen's pixel ratio, so look for
# two that every ratio up to 2 offers; a window without an icon has none.
icon=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ') || true
case "$icon" in
  *"Icon (32 x 32)"*"Icon (64 x 64)"*) ;;
  *) fail "the window's icon sizes are \"$icon\", expected 32 and 64 among them" ;;
esac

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

if [ -n "$theme" ]; then
  # Inside the memo's frame: its cream, with the text in black.
  "$tool" expect-text "$((x + memo_x + 4 * scale))" "$((y + memo_y + 4 * scale))" \
    "$((memo_w - 8 * scale))" "$((memo_h - 8 * scale))" ffffea 000000 ||
    fail "the text area does not show black text on its cream"
  "$tool" expect-text "$x" "$((y + credit_y))" "$client_w" "$credit_h" "$panel" "$credit_ink" ||
    fail "the credit bar does not read on the $theme panel"
  # Tab from the button to the memo, select all; a band inside its first
  # line then shows only the selection.
  xdotool key Tab ctrl+a
  "$tool" expect-text "$((x + memo_x + 10 * scale))" "$((y + memo_y + 8 * scale))" \
    "$((200 * scale))" "$((16 * scale))" 26709e ffffff ||
    fail "the selection in the text area does not read"
fi

if [ -n "$save_window" ]; then
  "$tool" save "$x" "$y" "$w" "$h" "$save_window"
  echo "saved the window to $save_window"
fi

close_and_expect_end "$tool"
echo "PASS: window mapped with its icon, Enter drew the initial door${theme:+, text area and credit bar read under $theme}, closing the window ended the program"
