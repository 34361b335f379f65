#!/bin/sh
# Runs a Windows program under wine for the build and for CTest:
#   wine-run.sh WINE WINESERVER PROGRAM [ARGUMENT...]
# WINEPREFIX and wine's other settings come from the environment.
#
# Wine's server and the service processes it starts for a prefix
# (services.exe, explorer.exe, ...) outlive the program that started them by
# a few seconds and keep its standard error open. CTest and Ninja wait for
# that pipe to close, so every test would take those seconds. So when no
# server runs, start one here with a short grace time, and have a program
# of our own start the services (and create the prefix on first use), all
# writing to a log beside the prefix. The program then joins them and ends
# when it is done.
set -u
wine=$1
wineserver=$2
shift 2

log="$WINEPREFIX.log"
mkdir -p "$WINEPREFIX"
# Exits with 2, doing nothing, when a server for the prefix runs already.
if "$wineserver" -p5 </dev/null >>"$log" 2>&1; then
  "$wine" cmd /c exit </dev/null >>"$log" 2>&1 || {
    echo "wine-run.sh: could not start wine in $WINEPREFIX; see $log" >&2
    exit 1
  }
fi
exec "$wine" "$@"
