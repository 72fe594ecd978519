#!/usr/bin/env bash
# Screenshots of the main window with an item read from the stand-in game, and of the item library over
# it, at 96 and 144 dots per inch, and of the window at 96 with values edited, headless:
#   scripts/screenshots.sh [build folder, default build/win32]
# writes docs/window-96.png, docs/window-144.png, docs/library-96.png, docs/library-144.png and
# docs/marks-96.png, which the README and docs/library.md show. The 144 ones run in a copy of the prefix.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"
"$here/wine-prefix.sh"
. "$here/wine-session.sh"
cd "$VEXMORA_ROOT"

bin=$(realpath "${1:-build/win32}")/bin
for program in Vexmora standin; do
  [ -f "$bin/$program.exe" ] || { echo "screenshots: no $bin/$program.exe; build the win32 preset first" >&2; exit 1; }
done
out=$VEXMORA_ROOT/docs
mkdir -p "$out"
copy=$(mktemp -d)
trap 'session_stop; rm -rf "$copy"' EXIT

game_title="ShadowFlare for Window98/Me/2000/XP"
editor_title="Vexmora V0.2 By Tobrecht"
init_box_title="提示"
open_button="285 45"  # the middle of the game's "查看物品" button, in its client coordinates

# The visible window with exactly this title; xdotool takes the title as a pattern.
window_named() {
  local pattern found
  pattern="^$(sed 's/[.]/\\./g' <<<"$1")\$"
  for _ in $(seq 300); do
    found=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  echo "screenshots: the window \"$1\" did not appear" >&2
  return 1
}

gone() {
  for _ in $(seq 300); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "screenshots: the window $1 did not close" >&2
  return 1
}

# Where the edits of the marks' picture go, in the editor's client coordinates at 96 dots per inch: the
# middles of the boxes "攻击:" and "命中:", and of lstItem's entries 2 and 0.
attack_box="66 109"
hit_box="150 109"
entry_two="120 318"
entry_zero="120 292"

# A box's text replaced as the player types it: the caret to the end, the text selected to the start.
type_into() {
  # shellcheck disable=SC2086
  xdotool mousemove --window "$1" $2 click 1 sleep 0.3 key End shift+Home type --delay 50 "$3"
}

# The edits that the marks show: a number typed into a box, an attribute given a new value by double
# click, letters typed into another box; entry 0 is then selected, so that the changed entry shows as
# the list draws it unselected.
edit_values() {
  local editor=$1 box
  type_into "$editor" "$attack_box" 250
  # shellcheck disable=SC2086
  xdotool mousemove --window "$editor" $entry_two click --repeat 2 --delay 80 1
  box=$(window_named "数值更改")
  xdotool windowactivate --sync "$box" type --delay 50 "77"
  xdotool key Return
  gone "$box"
  type_into "$editor" "$hit_box" "1O"
  # shellcheck disable=SC2086
  xdotool mousemove --window "$editor" $entry_zero click 1 mousemove --window "$editor" 0 0
}

# An item file of the library as the editor writes it: UTF-16LE with its byte-order mark, CRLF.
library_item() {
  local name=$1 kind=$2 class=$3 colour=$4 stored=$5 k
  {
    printf '\xff\xfe'
    {
      printf '[Item]\r\nVersion=1\r\nKind=%s\r\nWeaponClass=%s\r\nColor=%s\r\n' "$kind" "$class" "$colour"
      for k in $(seq 0 46); do printf 'Attr%s=%s\r\n' "$k" $((k * 3)); done
      printf 'StoredAt=%s\r\n' "$stored"
    } | iconv -f UTF-8 -t UTF-16LE
  } >"$folder/物品库/$name.ini"
}

# Starts the game and the editor, initialises, opens the first sample item (a bow) in the game, reads it
# into the editor and saves the editor's window with the window manager's frame to $1; then opens the
# library, which holds a few items, with Ctrl+L, selects its first row and saves the library's window to
# $2. With "edited" for $2, the values are edited before the window is taken, and the library is left.
shoot() {
  session_start headless
  local folder game editor box
  folder=$(mktemp -d -p "$copy")
  cp "$bin/Vexmora.exe" "$folder/"
  mkdir "$folder/物品库"
  library_item "屠龙刀" 0 1 2 "2026-12-20 21:14:09"
  library_item "落日长弓" 0 4 3 "2026-12-22 19:02:45"
  library_item "龙鳞甲" 1 0 1 "2026-12-23 08:30:00"
  library_item "疾风戒指" 2 0 2 "2026-12-24 12:00:31"
  wine "$bin/standin.exe" </dev/null >/dev/null 2>&1 &
  game=$(window_named "$game_title")
  (cd "$folder" && exec wine Vexmora.exe </dev/null >/dev/null 2>&1) &
  editor=$(window_named "$editor_title")

  xdotool windowactivate --sync "$editor" key alt+i
  box=$(window_named "$init_box_title")
  xdotool windowactivate --sync "$box" key Return
  gone "$box"
  # shellcheck disable=SC2086
  xdotool windowactivate --sync "$game" mousemove --window "$game" $open_button click 1
  xdotool windowactivate --sync "$editor" key alt+r
  if [ "$2" = edited ]; then
    sleep 1
    edit_values "$editor"
  fi
  # The read fills the boxes at once; the wait lets the window repaint before it is taken.
  sleep 2
  # Without time stamps, so that a picture that looks the same is the same file.
  import -frame -window "$editor" -strip -define png:exclude-chunks=date,time "$1"
  echo "screenshots: $1 ($(identify -format '%wx%h' "$1"))"
  [ "$2" = edited ] && { session_stop; return; }

  xdotool windowactivate --sync "$editor" key ctrl+l
  box=$(window_named "物品库")
  xdotool windowactivate --sync "$box" key Down
  sleep 2
  import -frame -window "$box" -strip -define png:exclude-chunks=date,time "$2"
  echo "screenshots: $2 ($(identify -format '%wx%h' "$2"))"
  session_stop
}

shoot "$out/window-96.png" "$out/library-96.png"
shoot "$out/marks-96.png" edited

cp -a "$WINEPREFIX" "$copy/prefix"
export WINEPREFIX=$copy/prefix
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f </dev/null >/dev/null 2>&1
wineserver -w
shoot "$out/window-144.png" "$out/library-144.png"
