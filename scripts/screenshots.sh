#!/usr/bin/env bash
# Screenshots of the main window at 96 and 144 dots per inch, headless:
#   scripts/screenshots.sh [build folder, default build/win32]
# writes build/screenshots/window-96.png and window-144.png. The 144 one runs in a copy of the prefix.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"
. "$here/wine-session.sh"
cd "$VEXMORA_ROOT"

exe=$(realpath "${1:-build/win32}")/bin/Vexmora.exe
[ -f "$exe" ] || { echo "screenshots: no $exe; build the win32 preset first" >&2; exit 1; }
out=$VEXMORA_ROOT/build/screenshots
mkdir -p "$out"
copy=$(mktemp -d)
trap 'session_stop; rm -rf "$copy"' EXIT

# Starts the editor, waits until its window has been drawn and saves it with the window manager's frame.
shoot() {
  session_start headless
  wine "$exe" </dev/null >/dev/null 2>&1 &
  local window
  window=$(timeout 30 xdotool search --sync --name 'Vexmora V0.2' | head -n 1)
  sleep 3
  import -frame -window "$window" "$1"
  echo "screenshots: $1 ($(identify -format '%wx%h' "$1"))"
  session_stop
}

shoot "$out/window-96.png"

cp -a "$WINEPREFIX" "$copy/prefix"
export WINEPREFIX=$copy/prefix
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f </dev/null >/dev/null 2>&1
wineserver -w
shoot "$out/window-144.png"
