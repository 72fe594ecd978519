#!/usr/bin/env bash
# Creates the project's Wine prefix once: crash dialogs off, Chinese fonts substituted, caption glyphs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"

stamp="$WINEPREFIX/.vexmora-ready"
[ -f "$stamp" ] && exit 0

mkdir -p "$(dirname "$WINEPREFIX")"
echo "setup: creating Wine prefix $WINEPREFIX"
wineboot -i </dev/null >/dev/null 2>&1
wineserver -w

reg() { wine reg add "$@" /f </dev/null >/dev/null 2>&1; }
# A crashing program must return at once instead of opening a dialog nobody can close.
reg 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0
for face in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "SimSun" "宋体" "MS Sans Serif"; do
  reg 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "$face" /t REG_SZ /d "WenQuanYi Micro Hei"
done
wineserver -w
cp -n /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
touch "$stamp"
