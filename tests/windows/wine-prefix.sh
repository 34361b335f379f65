# Sourced by the Windows end-to-end tests: a fresh wine prefix and a home
# in a work folder of their own, for programs run through
# cmake/wine-run.sh, and their removal when the test ends.
#   . wine-prefix.sh NAME     sets wine, wineserver, work, WINEPREFIX, HOME; run
#   remove_wine_prefix        stops wine and removes the work folder
#   wait_for COMMAND...       waits for COMMAND to succeed, up to $patience s
#   home_unchanged            succeeds while the home has no more desktop files,
#                             menu entries or icons than it had, and the
#                             prefix's user folders link to none outside it
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
work=$(mktemp -d "${TMPDIR:-/tmp}/doorsketch-$1.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
run() { sh "$repo/cmake/wine-run.sh" "$wine" "$wineserver" "$@"; }

# The test's programs (wine, the Linux program, Qt's tools) get a home of
# the test's own, so that nothing they write reaches the user's, and no
# other program writing to the user's home meanwhile upsets the check.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
# Where wine's desktop integration would write even there: desktop files
# and shortcuts, menu entries, icons, MIME types, and the folders a
# prefix's Desktop and Documents may link to; with their times, as a file
# written again is as much a change. A test changes none of it
# (cmake/wine-run.sh keeps wine to its prefix).
home_listing() {
  (cd "$HOME" && {
    find . -maxdepth 1 \( -name '*.desktop' -o -name '*.lnk' \) -printf '%p %T@\n'
    find .local/share/applications .local/share/icons .local/share/mime \
      .local/share/desktop-directories .config/menus Desktop Documents -printf '%p %T@\n' 2>/dev/null
  } | sort) || true
}
home_before=$(home_listing)
# A new prefix links its user's folders to the home; they must be folders
# of its own (cmake/wine-run.sh), whatever home the prefix was made with.
home_unchanged() {
  local now folder
  for folder in "$WINEPREFIX"/drive_c/users/*/*; do
    [ -L "$folder" ] && { echo "--- $folder links to $(readlink "$folder")" >&2; return 1; }
  done
  now=$(home_listing)
  [ "$now" = "$home_before" ] && return 0
  echo "--- changed in $HOME:" >&2
  diff <(printf '%s\n' "$home_before") <(printf '%s\n' "$now") >&2
  return 1
}

patience=60
wait_for() {
  local deadline=$((SECONDS + patience))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

remove_wine_prefix() {
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
  # wine-run.sh's detached stopper may still touch the prefix's lock files
  # for a few seconds after the server has gone: try again until it is done.
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    rm -rf "$work" 2>/dev/null && return 0
    sleep 1
  done
  echo "could not remove $work" >&2
}
