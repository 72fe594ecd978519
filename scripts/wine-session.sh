# Sourced by the run scripts: a display, a window manager and one persistent Wine server.
# session_start [headless [unmanaged]]: uses $DISPLAY unless it is empty or "headless" is asked for; a
#   headless display gets openbox, except for "unmanaged", where Wine places and activates the windows
#   itself and a window manager would only take the focus from them.
# session_stop: ends what session_start began.

session_pids=()

session_start() {
  if [ "${1:-}" = headless ] || [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display itself and writes its number once it listens: two sessions started in
    # the same moment cannot take the same display.
    local number_file n=
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" </dev/null >/dev/null 2>&1 &
    session_pids+=($!)
    for _ in $(seq 300); do
      n=$(tr -dc 0-9 <"$number_file")
      [ -n "$n" ] && break
      sleep 0.1
    done
    rm -f "$number_file"
    [ -n "$n" ] || { echo "session: Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$n"
    # Without a window manager Wine draws no caption for a window it leaves to one, and hiding such a
    # window costs seconds. Where Wine manages the windows itself, openbox still watches the focus: when
    # it falls back to the root as a box closes, openbox gives it to a window of its own, now and then
    # after Wine has given it to the box's owner, which then has no keyboard.
    if [ "${2:-}" != unmanaged ]; then
      openbox --sm-disable </dev/null >/dev/null 2>&1 &
      session_pids+=($!)
    fi
    VEXMORA_HEADLESS=1
  fi
  # Wine's services inherit the stdio of the first program of a server: keep them off our pipes.
  wineserver -p </dev/null >/dev/null 2>&1
  wine wineboot </dev/null >/dev/null 2>&1
}

session_stop() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
  local pid
  for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  session_pids=()
}
