# Sourced by the scripts that write a zip of dist/ (release.sh, test-bundle.sh).
# zip_time NAME: sets SOURCE_DATE_EPOCH, the time the members carry, to the commit's time unless it is set.
# quiet_build NAME PRESET: configures and builds PRESET with its output in build/NAME-build.log, shown
#   only when the build fails.

zip_time() {
  if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) ||
      { echo "$1: not a git checkout; set SOURCE_DATE_EPOCH to the zip's time" >&2; return 1; }
  fi
}

quiet_build() {
  local log=build/$1-build.log
  mkdir -p build
  if ! { cmake --preset "$2" && cmake --build --preset "$2"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "$1: the $2 build failed" >&2
    return 1
  fi
}
