#!/usr/bin/env bash
# Builds the Win32 programs and shows the stand-in game and the editor side by side under Wine.
# With DISPLAY set they open on that display and the demo ends when both windows are closed; without
# one they run on a private Xvfb, the demo saves a screenshot (build/demo.png) and stops.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
. "$here/env.sh"
. "$here/wine-session.sh"
cd "$VEXMORA_ROOT"

game_title="ShadowFlare for Window98/Me/2000/XP"
editor_title="Vexmora V0.2 By Tobrecht"
shot=build/demo.png
demo_dir=build/demo

cmake --preset win32 >/dev/null
if ! cmake --build --preset win32; then
  echo "demo: the full build failed; building the stand-in game alone" >&2
  cmake --build --preset win32 --target standin
fi
bin=build/win32/bin

session_start
trap session_stop EXIT

# xdotool matches names as patterns: escape what the titles hold.
visible() { xdotool search --onlyvisible --name "^$(sed 's/[.]/\\./g' <<<"$1")\$" >/dev/null 2>&1; }
wait_for() {
  for _ in $(seq 200); do visible "$1" && return 0; sleep 0.1; done
  echo "demo: the window \"$1\" did not appear" >&2
  return 1
}

pids=()
wine "$bin/standin.exe" </dev/null >/dev/null 2>&1 &
pids+=($!)
titles=("$game_title")
if [ -f "$bin/Vexmora.exe" ]; then
  # Its own folder, so that the template file it writes stays out of the build's.
  mkdir -p "$demo_dir"
  cp "$bin/Vexmora.exe" "$demo_dir/"
  (cd "$demo_dir" && exec wine Vexmora.exe </dev/null >/dev/null 2>&1) &
  pids+=($!)
  titles+=("$editor_title")
else
  echo "demo: the editor (Vexmora.exe) was not built; showing the stand-in game alone"
fi
for title in "${titles[@]}"; do wait_for "$title"; done

if [ -n "${VEXMORA_HEADLESS:-}" ]; then
  sleep 3
  import -window root "$shot"
  echo "demo: screenshot saved to $VEXMORA_ROOT/$shot"
else
  echo "demo: close the windows to end"
  wait "${pids[@]}" || true
fi
