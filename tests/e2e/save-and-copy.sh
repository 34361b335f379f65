#!/usr/bin/env bash
# End to end, taking the door away as a user does: start the real program
# on an X server of its own, press Enter to draw the initial door, then
#   - Ctrl+S: in Qt's save dialog type a path without extension and press
#     Enter; the PDF type it offers adds ".pdf", and the file holds the
#     sheet's texts (dimensions, cut list, title block) as text;
#   - Ctrl+S again with a name ending in .csv: the cut list, byte for byte;
#   - Ctrl+C: read the clipboard back with xclip, as another program
#     would: the PNG is the sheet at 300 dpi (A4 or Letter), the text the
#     four summary lines; the picture area still shows the door as drawn.
# The program's settings go to a folder of the test's own.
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
export XDG_CONFIG_HOME=$work/config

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

# Save As, through the real dialog: NAME typed into it, then Enter; waits
# for FILE.
save_through_dialog() {
  local name=$1 file=$2
  xdotool key ctrl+s
  dialog=$(find_window '^Save As$') || fail "Ctrl+S opened no dialog \"Save As\""
  timeout "$patience" xdotool windowfocus --sync "$dialog" || fail "the dialog did not take the focus"
  # The name field has the focus, holding the suggested name.
  xdotool key ctrl+a
  xdotool type --delay 20 "$name"
  xdotool key Return
  deadline=$((SECONDS + patience))
  until [ -s "$file" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no $file within $patience s of Enter in the dialog"
    sleep 0.05
  done
}

mkdir "$work/saved"
saved=$work/saved/drawing.pdf
save_through_dialog "$work/saved/drawing" "$saved"
# Written whole by the rename that finishes a save: nothing else is left.
[ "$(ls -A "$work/saved")" = "drawing.pdf" ] || fail "the save left other files: $(ls -A "$work/saved")"
text=$(pdftotext "$saved" - 2>/dev/null)
for word in 1018 2100 456 1530 465 36 500 "Cut list" "Horizontal mullion" "Upper opening" \
  "Not to scale" "Stiles run through; rails between stiles; mullions between rails" \
  "Right stile 36: 35 + 1 left over by dividing the width into 2 openings"; do
  grep -qF -- "$word" <<<"$text" || fail "the saved PDF lacks \"$word\""
done
echo "saved $saved through the dialog: a PDF with the sheet's texts"

timeout "$patience" xdotool windowfocus --sync "$window" || fail "the window did not take the focus back"
save_through_dialog "$work/saved/cuts.csv" "$work/saved/cuts.csv"
printf '%s\r\n' "Piece,Quantity,Length,Width,Unit" "Stile,1,2100,35," "Stile,1,2100,36," \
  "Top rail,1,947,35," "Bottom rail,1,947,35," "Vertical mullion,1,2030,35," \
  "Horizontal mullion,2,456,35," "Upper opening,2,1530,456," "Lower opening,2,465,456," \
  >"$work/expected.csv"
cmp -s "$work/saved/cuts.csv" "$work/expected.csv" ||
  fail "the saved cut list is not the initial door's: $(od -c "$work/saved/cuts.csv" | head)"
echo "saved the cut list as CSV"

# Copy, read back by another program.
timeout "$patience" xdotool windowfocus --sync "$window" || fail "the window did not take the focus back"
xdotool key ctrl+c
deadline=$((SECONDS + patience))
until xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx 'image/png'; do
  [ "$SECONDS" -lt "$deadline" ] || fail "Ctrl+C put no image/png on the clipboard"
  sleep 0.05
done
xclip -selection clipboard -t image/png -o >"$work/copied.png"
# The PNG's own header holds its width and height.
size=$(od -An -tu1 -j16 -N8 "$work/copied.png" |
  awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
case $size in
  2480x3508 | 2550x3300) ;;
  *) fail "the copied PNG is $size, not an A4 or Letter sheet at 300 dpi" ;;
esac
"$tool" expect-door "${picture[@]}" || fail "the picture area no longer shows the initial door"
copied_text=$(xclip -selection clipboard -t UTF8_STRING -o)
[ "$copied_text" = "${summary%$'\n'}" ] ||
  fail "the copied text is \"$copied_text\", expected the four summary lines"
echo "copied the sheet as PNG ($size) and the summary as text"

close_and_expect_end "$tool"
echo "PASS: saved through the dialog, copied to the clipboard, closed cleanly"
