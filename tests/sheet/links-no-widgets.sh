#!/bin/sh
# Fails when the program given loads Qt Widgets (or Qt Print Support,
# which brings it).
libraries=$(ldd "$1") || exit 1
if printf '%s\n' "$libraries" | grep -E 'libQt6(Widgets|PrintSupport)'; then
  echo "FAIL: $1 loads the widgets above" >&2
  exit 1
fi
