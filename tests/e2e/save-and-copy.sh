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

# shellcheck source=e2e-lib.sh
. "$here/e2e-lib.sh"

if [ -z "${DOORSKETCH_IN_XVFB:-}" ]; then
  require Xvfb xrdb xdotool xwininfo xclip pdftotext timeout
  DOORSKETCH_IN_XVFB=1 exec "$here/../../scripts/xvfb-session" --dpi 120 "$0" "$app" "$tool"
fi

# The picture area inside the client area, at 120 dpi.
image_x=576 image_y=24 image_w=609 image_h=617

# shellcheck source=program-session.sh
. "$here/program-session.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/doorsketch-save.XXXXXX")
trap 'stop_app; rm -rf "$work"' EXIT

# The program starts in the work folder, where the save dialog opens.
start_program "$app" "$work"
wait_for_window
xdotool mousemove 0 0
timeout "$patience" xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
xdotool key Return

window_geometry "$window"
picture=("$((x + image_x))" "$((y + image_y))" "$image_w" "$image_h")
"$tool" expect-door "${picture[@]}" || fail "Enter did not draw the initial door"

summary=$(printf '%s\n' "Door dimensions: 1018 W x 2100 H with 2 sections" "Mullion width is 35" \
  "Upper Section openings: 456 W x 1530 H  " "Lower Section openings: 456 W x 465 H  ")

# Save As, through the real dialog.
xdotool key ctrl+s
dialog=$(find_window '^Save As$') || fail "Ctrl+S opened no dialog \"Save As\""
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

close_and_expect_end "$tool"
echo "PASS: saved through the dialog, copied to the clipboard, closed cleanly"
