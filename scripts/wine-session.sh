# Sourced by the run scripts: a display, a window manager and one persistent Wine server.
# session_start [headless]: uses $DISPLAY unless it is empty or "headless" is asked for.
# session_stop: ends what session_start began.

session_pids=()

session_start() {
  if [ "${1:-}" = headless ] || [ -z "${DISPLAY:-}" ]; then
    local n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
    session_pids+=($!)
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    # Without a window manager Wine draws no caption and hiding a window costs seconds.
    openbox --sm-disable </dev/null >/dev/null 2>&1 &
    session_pids+=($!)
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
