#!/bin/sh
# Starts Vexmora.exe ($1) without a display and passes when it ends by itself with status 1. It runs in
# a copy of the Wine prefix, with a server of its own: a program started without a display leaves the
# session's desktop unusable for every program after it.
set -u
source_prefix=${WINEPREFIX:-$HOME/.wine}
prefix=$(mktemp -d)
trap 'WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1; rm -rf "$prefix"' EXIT
cp -a "$source_prefix/." "$prefix/"
WINEPREFIX=$prefix timeout 60 env -u DISPLAY wine "$1" </dev/null >/dev/null 2>&1
status=$?
echo "Vexmora.exe ended with status $status"
[ "$status" -eq 1 ]
