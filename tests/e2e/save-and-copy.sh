#!/usr/bin/env bash
# End to end, taking the door away as a user does: start the real program
# on an X server of its own, press Enter to draw the initial door, then
#   - Ctrl+S: in Qt's save dialog type a path without extension and press
#     Enter; the PDF type it offers adds ".pdf", and the file holds the
#     summary as text;
#   - Ctrl+C: read the clipboard back with xclip, as another program
#     would: the PNG is the picture area pixel for pixel, the text the four
#     summary lines.
#   save-and-copy.sh DOORSKETCH SCREEN_TOOL
# Starts its own Xvfb through scripts/xvfb-session. Exits 77 (skipped) when
# a tool is missing, except under CI, where that is a failure.
set -euo pipefail

usage="usage: $0 DOORSKETCH SCREEN_TOOL"
here=$(cd "$(dirname "$0")" && pwd)
app=${1:?$usage}
tool=${2:?$usage}

if [ -z "${DOORSKETCH_IN_XVFB:-}" ]; then
  missing=()
  for tool_name in Xvfb xrdb xdotool xwininfo xclip pdftotext timeout; do
    command -v "$tool_name" >/dev/null 2>&1 || missing+=("$tool_name")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "missing ${missing[*]} (scripts/install-deps test installs them)"
    [ -n "${CI:-}" ] && exit 1
    exit 77
  fi
  DOORSKETCH_IN_XVFB=1 exec "$here/../../scripts/xvfb-session" --dpi 120 "$0" "$app" "$tool"
fi

# The picture area inside the client area, at 120 dpi.
image_x=576 image_y=24 image_w=609 image_h=617
patience=30

work=$(mktemp -d "${TMPDIR:-/tmp}/doorsketch-save.XXXXXX")
app_pid=
stop_app() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop_app EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "FAIL: $*"
  if [ -s "$work/log" ]; then
    echo "--- the program's output:"
    cat "$work/log"
  fi
  exit 1
}

# The first visible window whose name matches, within patience.
wait_for_window() {
  local name=$1 window= deadline=$((SECONDS + patience))
  while [ "$SECONDS" -lt "$deadline" ]; do
    window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && { echo "$window"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# The program starts in the work folder, where the save dialog opens.
(cd "$work" && exec "$app") >"$work/log" 2>&1 &
app_pid=$!

window=$(wait_for_window '^Door Sketch$') || fail "no window \"Door Sketch\" appeared"
xdotool mousemove 0 0
timeout "$patience" xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
xdotool key Return

field() { sed -n "s/^ *$1: *//p" <<<"$2"; }
info=$(xwininfo -id "$window")
x=$(field 'Absolute upper-left X' "$info")
y=$(field 'Absolute upper-left Y' "$info")
picture=("$((x + image_x))" "$((y + image_y))" "$image_w" "$image_h")
"$tool" expect-door "${picture[@]}" || fail "Enter did not draw the initial door"

summary=$(printf '%s\n' "Door dimensions: 1018 W x 2100 H with 2 sections" "Mullion width is 35" \
  "Upper Section openings: 456 W x 1530 H  " "Lower Section openings: 456 W x 465 H  ")

# Save As, through the real dialog.
xdotool key ctrl+s
dialog=$(wait_for_window '^Save As$') || fail "Ctrl+S opened no dialog \"Save As\""
timeout "$patience" xdotool windowfocus --sync "$dialog" || fail "the dialog did not take the focus"
# The name field has the focus, holding the suggested name.
xdotool key ctrl+a
xdotool type --delay 20 "$work/saved/drawing"
mkdir "$work/saved"
xdotool key Return
saved=$work/saved/drawing.pdf
deadline=$((SECONDS + patience))
until [ -s "$saved" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no $saved within $patience s of Enter in the dialog"
  sleep 0.05
done
# Written whole by the rename that finishes a save: nothing else is left.
[ "$(ls -A "$work/saved")" = "drawing.pdf" ] || fail "the save left other files: $(ls -A "$work/saved")"
text=$(pdftotext "$saved" - 2>/dev/null)
while IFS= read -r line; do
  line=${line%"${line##*[! ]}"}
  grep -qF -- "$line" <<<"$text" || fail "the saved PDF lacks \"$line\""
done <<<"$summary"
echo "saved $saved through the dialog: a PDF with the summary"

# Copy, read back by another program.
timeout "$patience" xdotool windowfocus --sync "$window" || fail "the window did not take the focus back"
xdotool key ctrl+c
deadline=$((SECONDS + patience))
until xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx 'image/png'; do
  [ "$SECONDS" -lt "$deadline" ] || fail "Ctrl+C put no image/png on the clipboard"
  sleep 0.05
done
xclip -selection clipboard -t image/png -o >"$work/copied.png"
"$tool" save "${picture[@]}" "$work/shown.png"
"$tool" same-pixels "$work/copied.png" "$work/shown.png" ||
  fail "the copied PNG is not the picture area as shown"
copied_text=$(xclip -selection clipboard -t UTF8_STRING -o)
[ "$copied_text" = "${summary%$'\n'}" ] ||
  fail "the copied text is \"$copied_text\", expected the four summary lines"
echo "copied the picture area as PNG and the summary as text"

"$tool" close "$window"
deadline=$((SECONDS + patience))
while kill -0 "$app_pid" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end after its window was closed"
  sleep 0.05
done
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: saved through the dialog, copied to the clipboard, closed cleanly"
