#!/bin/sh
# Root writes into read-only folders, so as root (CI) the failed saves'
# test runs failedSave again as nobody, where the build is readable to
# others.
# Skipped (77) where that cannot be done.
tests=$1
[ "$(id -u)" -eq 0 ] || { echo 'not root: export_failed_save_120dpi runs these rows'; exit 77; }
command -v setpriv >/dev/null || { echo 'no setpriv'; exit 77; }
as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp TMPDIR=/tmp "$@"; }
as_nobody test -x "$tests" || { echo 'nobody cannot run the build'; exit 77; }
as_nobody "$tests" failedSave
