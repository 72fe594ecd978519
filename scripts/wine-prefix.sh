#!/usr/bin/env bash
# Creates the Wine prefix $WINEPREFIX once: crash dialogs off, Chinese fonts substituted, caption glyphs.
# With VEXMORA_PREFIX_SOURCE naming a finished prefix, copies that one instead, which takes a second
# rather than a quarter of a minute. Safe when several prefixes, or the same one, are created at once:
# each is built under a lock in a folder of its own and moved into place when finished.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"

ready() { [ -f "$1/.vexmora-ready" ]; }
ready "$WINEPREFIX" && exit 0

mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
ready "$WINEPREFIX" && exit 0

target=$WINEPREFIX
building="$WINEPREFIX.building"
rm -rf "$building" "$target"
source=${VEXMORA_PREFIX_SOURCE:-}
if [ -n "$source" ] && [ "$source" != "$target" ] && ready "$source"; then
  cp -a "$source" "$building"
  rm -f "$building/.vexmora-ready"
else
  echo "setup: creating Wine prefix $target"
  export WINEPREFIX=$building
  wineboot -i </dev/null >/dev/null 2>&1
  wineserver -w

  reg() { wine reg add "$@" /f </dev/null >/dev/null 2>&1; }
  # A crashing program must return at once instead of opening a dialog nobody can close.
  reg 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0
  for face in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "SimSun" "宋体" "MS Sans Serif"; do
    reg 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "$face" /t REG_SZ /d "WenQuanYi Micro Hei"
  done
  wineserver -w
  cp -n /usr/share/wine/fonts/marlett.ttf "$building/drive_c/windows/Fonts/" 2>/dev/null || true
fi
mv "$building" "$target"
touch "$target/.vexmora-ready"
