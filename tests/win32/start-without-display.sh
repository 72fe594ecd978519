#!/bin/sh
# Starts Vexmora.exe ($1) without a display and passes when it ends by itself with status 1 after saying
# that it could not start: its error box, which cannot show, is seen in Wine's trace of the call to
# MessageBoxW, the one function traced. Any other way to end with status 1 shows no such box. It runs in
# a copy of the Wine prefix, with a server of its own: a program started without a display leaves the
# session's desktop unusable for every program after it.
set -u
source_prefix=${WINEPREFIX:-$HOME/.wine}
prefix=$(mktemp -d)
trace=$(mktemp)
trap 'WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1; rm -rf "$prefix" "$trace"' EXIT
cp -a "$source_prefix/." "$prefix/"
WINEPREFIX=$prefix wine reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ \
  /d user32.MessageBoxW /f </dev/null >/dev/null 2>&1
WINEPREFIX=$prefix wineserver -w
WINEPREFIX=$prefix WINEDEBUG=+relay timeout 60 env -u DISPLAY wine "$1" </dev/null >"$trace" 2>&1
status=$?
echo "Vexmora.exe ended with status $status"

# The start's failure text, "修改器无法启动:", as Wine's trace writes a wide string: each character
# beyond ASCII as a backslash and four hexadecimal digits. The system's reason follows it.
failed_to_start=$(python3 -c 'import sys; print("".join(c if c.isascii() else "\\%04x" % ord(c) for c in sys.argv[1]))' \
  '修改器无法启动:')
# MB_ICONERROR is 0x10.
box=$(grep -a -F "Call user32.MessageBoxW(" "$trace" | grep -a -F "L\"$failed_to_start" | grep -a ',00000010)')
if [ -z "$box" ]; then
  echo "no error box saying that the editor cannot start; the calls to MessageBoxW:"
  grep -a -F "Call user32.MessageBoxW(" "$trace" | sed "s/^/  /"
else
  printf "its box: %s\n" "$box"
fi
# With the reason after the text, not an empty one.
[ "$status" -eq 1 ] && [ -n "$box" ] && ! printf '%s' "$box" | grep -q -F "$failed_to_start\""
