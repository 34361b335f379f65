#!/usr/bin/env bash
# End to end on Wayland: the real program as a native Wayland client
# (QT_QPA_PLATFORM=wayland) of weston, at an output scale of 1 or 2. Enter
# right after start must draw the initial door, and the picture area must
# show exactly the core's picture of it, in device pixels; then a refused
# width must bring up its message as a window of its own (seen on the
# screen, and read on the accessibility bus), Enter must close it, and the
# window must show exactly what it showed before; a click on the credit
# bar must reach the browser (a stand-in for xdg-open); the window's close
# button must end the program cleanly.
#   wayland.sh DOORSKETCH SCREEN_TOOL A11Y_TOOL [--scale 1|2] [--save-screen FILE.png]
# weston runs with its X11 backend inside a private Xvfb (through
# scripts/xvfb-session): its output is an X window, so xdotool's keys and
# clicks reach it and the screen tool sees the pixels weston composited.
# The program itself never sees that X server. A session bus of its own
# launches the accessibility bus. Exits 77 (skipped) when a
# tool is missing, except under CI, where that is a failure.
set -euo pipefail

usage="usage: $0 DOORSKETCH SCREEN_TOOL A11Y_TOOL [--scale 1|2] [--save-screen FILE.png]"
here=$(cd "$(dirname "$0")" && pwd)
app=${1:?$usage}
tool=${2:?$usage}
a11y=${3:?$usage}
shift 3
scale=1
save_screen=
while [ $# -gt 0 ]; do
  case "$1" in
    --scale) scale=${2:?$usage}; shift 2 ;;
    --save-screen) save_screen=${2:?$usage}; shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
case "$scale" in
  1 | 2) ;;
  *) echo "--scale must be 1 or 2" >&2; exit 2 ;;
esac

# weston's output in its own (logical) pixels, and on the X server, whose
# screen is a little larger: the pointer waits outside weston's window.
# weston takes the pointer's place when it enters the window and follows
# its moves from there; a pointer already inside at start would be taken
# to be at the output's top-left corner.
output_w=1200 output_h=800
screen_w=$((output_w * scale)) screen_h=$((output_h * scale))

# shellcheck source=e2e-lib.sh
. "$here/e2e-lib.sh"

if [ -z "${DOORSKETCH_IN_XVFB:-}" ]; then
  # Qt's Wayland platform: package qt6-wayland; the AT-SPI bus launcher:
  # at-spi2-core.
  require Xvfb xrdb xdotool xwininfo weston timeout dbus-daemon \
    plugin:platforms/libqwayland-generic.so file:/usr/share/dbus-1/services/org.a11y.Bus.service
  DOORSKETCH_IN_XVFB=1 exec "$here/../../scripts/xvfb-session" --screen "$((screen_w + 16))x$((screen_h + 16))x24" \
    "$0" "$app" "$tool" "$a11y" --scale "$scale" ${save_screen:+--save-screen "$save_screen"}
fi

# Wayland has no Xft.dpi: Qt lays the window out at 96 dpi and the output's
# scale gives the device pixel ratio. The design at 96 dpi: the client
# area and where the picture area lies in it, in logical pixels.
client_w=932 client_h=551 credit_h=18
image_x=445 image_y=19 image_w=471 image_h=477

# Patience for a sanitizer build on a loaded machine; only a failing run
# waits this long.
patience=30
work=$(mktemp -d "${TMPDIR:-/tmp}/doorsketch-wayland.XXXXXX")
bus_pid=
weston_pid=
app_pid=
stop() {
  for pid in $app_pid $weston_pid $bus_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "FAIL: $*"
  for log in "$work/app.log" "$work/weston.log" "$work/dbus.log"; do
    if [ -s "$log" ]; then
      echo "--- $(basename "$log"):"
      tail -n 40 "$log"
    fi
  done
  exit 1
}

# A runtime folder of our own, so the socket's name cannot meet another
# compositor's. No clock on the panel and no animations: the screen then
# changes only when a window does.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=doorsketch-$$
cat >"$work/weston.ini" <<EOF
[core]
idle-time=0
[shell]
clock-format=none
animation=none
close-animation=none
EOF

# The session bus, and through it the accessibility bus's launcher, which
# puts its socket in the runtime folder: apart from every other test's.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
bus_pid=$!
deadline=$((SECONDS + patience))
until [ -s "$work/bus" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the session bus did not start within $patience s"
  sleep 0.05
done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

xdotool mousemove "$((screen_w + 8))" "$((screen_h + 8))"
weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --output-count=1 \
  --width="$output_w" --height="$output_h" --scale="$scale" --socket="$socket" \
  --log="$work/weston.log" &
weston_pid=$!

deadline=$((SECONDS + patience))
until [ -S "$XDG_RUNTIME_DIR/$socket" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "weston did not open its socket within $patience s"
  kill -0 "$weston_pid" 2>/dev/null || fail "weston ended at start"
  sleep 0.05
done
output=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -n 1)
[ -n "$output" ] || fail "weston's output window is not on the X server"
timeout "$patience" xdotool windowfocus --sync "$output" || fail "weston's output did not take the focus"

# As a screen reader would, before the program starts.
"$a11y" enable || fail "cannot turn accessibility on"
# Under AddressSanitizer, no leak check for this run: Qt 6.4's Wayland
# client leaves its protocol objects, its keyboard's xkb state and Mesa's
# EGL set-up for the end of the process to free (some 150 KB in
# libwayland-client, libxkbcommon and Mesa, none of it ours), and every
# other test checks the same window's own code for leaks.
asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:detect_leaks=0}
# The browser: Qt hands the credit bar's page to xdg-open.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >"$work/opened"
EOF
chmod +x "$work/bin/xdg-open"
env -u DISPLAY ${asan_options:+ASAN_OPTIONS="$asan_options"} WAYLAND_DISPLAY="$socket" \
  QT_QPA_PLATFORM=wayland PATH="$work/bin:$PATH" "$app" >"$work/app.log" 2>&1 &
app_pid=$!

# The compositor places the window, so look for the picture where it shows.
# Enter goes to the window weston made active, to its focused control, the
# Draw button; pressed again until the window is up, it draws the same.
picture_w=$((image_w * scale)) picture_h=$((image_h * scale))
screen=(0 0 "$screen_w" "$screen_h")
found=
deadline=$((SECONDS + patience))
while [ "$SECONDS" -lt "$deadline" ]; do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before drawing"
  xdotool key Return
  found=$("$tool" find-door "${screen[@]}" "$picture_w" "$picture_h" 1) && break
  found=
done
if [ -z "$found" ]; then
  "$tool" save "${screen[@]}" "$PWD/wayland-scale$scale-seen.png" || true
  fail "the core's ${picture_w}x$picture_h picture of the initial door did not show within" \
    "$patience s (the screen: $PWD/wayland-scale$scale-seen.png)"
fi
read -r picture_x picture_y <<<"$found"
echo "on a ${output_w}x$output_h output at scale $scale, the picture area shows the core's" \
  "${picture_w}x$picture_h picture at ($picture_x, $picture_y)"
client_x=$((picture_x - image_x * scale)) client_y=$((picture_y - image_y * scale))

if [ -n "$save_screen" ]; then
  "$tool" save-settled "${screen[@]}" "$save_screen"
  echo "saved the screen to $save_screen"
fi

# A refused width: Tab to the width field (its text selected), type over
# it, Tab on to the Draw button and press it.
xdotool key Tab Tab Tab Tab
xdotool type abc
xdotool key Tab Tab Tab
"$tool" save-settled "${screen[@]}" "$work/before.png"
xdotool key Return
"$tool" expect-change "${screen[@]}" "$work/before.png" ||
  fail "nothing came up on the screen for the refused width"
"$a11y" expect-message "Invalid Door Width" || fail "no message came up for the refused width"
# The message box has the focus, its OK button Enter.
xdotool key Return
"$a11y" expect-no-message "Invalid Door Width" || fail "Enter did not close the message"
"$tool" expect-same "${screen[@]}" "$work/before.png" ||
  fail "closing the message did not bring back the window as it was"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after the message"

xdotool mousemove "$((client_x + client_w / 2 * scale))" \
  "$((client_y + (client_h - credit_h / 2) * scale))" click 1
deadline=$((SECONDS + patience))
until [ -s "$work/opened" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "a click on the credit bar opened nothing within $patience s"
  sleep 0.05
done
opened=$(cat "$work/opened")
case "$opened" in
  https://*) echo "the credit bar opened $opened" ;;
  *) fail "the credit bar opened \"$opened\", not a web page" ;;
esac

# The close button sits in the title bar Qt draws above the client area,
# at its right end. On a loaded machine weston may take a click there for
# the surface's activation alone, so the click is made again until the
# program ends, within the usual patience.
close_x=$((client_x + (client_w - 10) * scale))
close_y=$((client_y - 15 * scale))
deadline=$((SECONDS + patience))
while kill -0 "$app_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
  xdotool mousemove "$close_x" "$close_y" click 1
  for _ in $(seq 40); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
done
expect_clean_exit "its close button was clicked"
echo "PASS: on Wayland at scale $scale, Enter drew the initial door pixel for pixel, the refused" \
  "width brought its message and Enter closed it, the credit bar opened its page, the close" \
  "button ended the program"
