#!/bin/sh
# The application manifest of a Windows program, read back from the file
# (wrestool, icoutils): well-formed XML, with per-monitor (v2) DPI
# awareness and its per-monitor fallback, Windows 10/11, 8.1 and 8 among the
# supported systems, and version 6 of the common controls.
#   manifest.sh PROGRAM.exe
set -eu
program=${1:?usage: $0 PROGRAM.exe}
manifest=$(mktemp)
trap 'rm -f "$manifest"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# RT_MANIFEST (24), CREATEPROCESS_MANIFEST_RESOURCE_ID (1): the one Windows
# reads when the program starts.
wrestool -x --raw --type=24 --name=1 "$program" >"$manifest"
[ -s "$manifest" ] || fail "$program has no application manifest"
xmllint --noout "$manifest" || fail "the manifest of $program is not well-formed XML"

# The text of every element named $1 (any namespace), one per line.
texts() { xmllint --xpath "//*[local-name()='$1']/text()" "$manifest" 2>/dev/null; }
# The attribute $2 of every element named $1, one per line.
attributes() {
  xmllint --xpath "//*[local-name()='$1']/@$2" "$manifest" 2>/dev/null | sed 's/^ *[^=]*="\(.*\)"$/\1/'
}

[ "$(texts dpiAwareness)" = "PerMonitorV2, PerMonitor" ] ||
  fail "dpiAwareness is \"$(texts dpiAwareness)\", not \"PerMonitorV2, PerMonitor\""
[ "$(texts dpiAware)" = "true/pm" ] || fail "dpiAware is \"$(texts dpiAware)\", not \"true/pm\""
for id in 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a 1f676c76-80e1-4239-95bb-83d0f6d0da78 \
  4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38; do
  attributes supportedOS Id | grep -qixF "{$id}" || fail "no supportedOS {$id}"
done
controls=$(xmllint --xpath "//*[local-name()='dependentAssembly']/*[local-name()='assemblyIdentity'
  and @name='Microsoft.Windows.Common-Controls' and @version='6.0.0.0'
  and @publicKeyToken='6595b64144ccf1df']" "$manifest" 2>/dev/null) || controls=
[ -n "$controls" ] || fail "no dependency on the common controls 6.0.0.0"
echo "PASS: $program asks for per-monitor v2 DPI awareness, Windows 8 to 11 and the common controls 6"
