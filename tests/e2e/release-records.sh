#!/usr/bin/env bash
# The records of a release agree with the project: the metainfo's newest
# release, the Debian changelog's top entry and the manual page's header
# name the project's version; every screenshot the metainfo offers is a
# picture of docs/ that the README shows, at the size the metainfo says.
#   release-records.sh VERSION
set -euo pipefail

version=${1:?usage: $0 VERSION}
root=$(cd "$(dirname "$0")/../.." && pwd)
resources=$root/app/resources
metainfo=$resources/org.example.doorsketch.metainfo.xml
fail() { echo "FAIL: $*"; exit 1; }

newest=$(xmllint --xpath 'string(//releases/release[1]/@version)' "$metainfo")
[ "$newest" = "$version" ] || fail "the metainfo's newest release is \"$newest\", not $version"
top=$(sed -n '1s/^doorsketch (\([^)]*\)).*/\1/p' "$resources/debian/changelog")
[ "$top" = "$version" ] || fail "the changelog's top entry is \"$top\", not $version"
grep -q "^\.TH DOORSKETCH 1 [^ ]* \"Door Sketch $version\"" "$resources/doorsketch.1" ||
  fail "the manual page's header does not name Door Sketch $version"

count=$(xmllint --xpath 'count(//screenshots/screenshot/image)' "$metainfo")
[ "$count" -gt 0 ] || fail "the metainfo offers no screenshot"
for i in $(seq "$count"); do
  image="//screenshots/screenshot[$i]/image"
  url=$(xmllint --xpath "string($image)" "$metainfo")
  file=docs/${url##*/docs/}
  [ -f "$root/$file" ] || fail "screenshot $url is no picture of docs/"
  grep -qF "($file)" "$root/README.md" || fail "the README does not show $file"
  size="$(xmllint --xpath "string($image/@width)" "$metainfo") x $(xmllint --xpath "string($image/@height)" "$metainfo")"
  file -b "$root/$file" | grep -qF "PNG image data, $size," ||
    fail "$file is $(file -b "$root/$file"), not $size as the metainfo says"
done
echo "PASS: version $version in the metainfo, changelog and manual page; $count screenshots from the README"
