#!/bin/sh
# An old file on a read-only mount, in a mount namespace of its own where
# unshare may make one: the failed saves' test's fileOnAReadOnlyMount,
# told where it is by DOORSKETCH_READ_ONLY_MOUNT. Skipped (77) where that
# cannot be done.
tests=$1
command -v unshare >/dev/null || { echo 'no unshare'; exit 77; }
mnt=$(mktemp -d) && trap 'rmdir "$mnt"' EXIT
make_mount='mount -t tmpfs none "$1" && echo old > "$1/door.pdf" && mount -o remount,ro "$1"'
unshare -rm sh -c "$make_mount" - "$mnt" 2>/dev/null || { echo 'no mount namespace here'; exit 77; }
unshare -rm sh -c "$make_mount"' && DOORSKETCH_READ_ONLY_MOUNT="$1" "$2" fileOnAReadOnlyMount' \
  - "$mnt" "$tests"
