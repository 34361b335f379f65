#!/usr/bin/env bash
# Installs the build into a scratch prefix, as `cmake --install` would for a
# package, and checks what lands there: the program, its desktop entry and
# metainfo (both as the freedesktop validators want them), its icon in
# the hicolor theme, scalable and in every rendered size, its manual page,
# copyright and changelog.
#   installed-files.sh BUILD_DIR [CMAKE]
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [CMAKE]}
cmake=${2:-cmake}
for tool_name in desktop-file-validate appstreamcli; do
  if ! command -v "$tool_name" >/dev/null 2>&1; then
    echo "missing $tool_name (scripts/install-deps test installs it)"
    [ -n "${CI:-}" ] && exit 1
    exit 77
  fi
done

prefix=$(mktemp -d "${TMPDIR:-/tmp}/doorsketch-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

id=org.example.doorsketch
expected=(
  bin/doorsketch
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/doorsketch.1.gz
  share/doc/doorsketch/copyright
  share/doc/doorsketch/changelog.gz
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  echo "FAIL: installed files differ from the expected ones:"
  diff <(echo "$wanted") <(echo "$actual") || true
  exit 1
fi
[ -x "$prefix/bin/doorsketch" ] || { echo "FAIL: bin/doorsketch is not executable"; exit 1; }

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
# The tree as a whole: the metainfo's launchable names an installed
# desktop entry, and the entry's icon is in the theme.
appstreamcli validate-tree --no-net "$prefix"
echo "PASS: ${#expected[@]} files installed, desktop entry and metainfo valid"
