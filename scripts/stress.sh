#!/usr/bin/env bash
# Runs the whole Wine suite (the Win32 tests, then every end-to-end test with the soak) RUNS times,
# PARALLEL runs at a time, each run in a fresh Wine prefix and an X server of its own:
# scripts/stress.sh [RUNS [PARALLEL]], 20 and 5 by default. Prints one line per run and ends with
# "stress: G of RUNS runs green"; the logs of failed runs are kept and named. VEXMORA_STRESS_FILTER
# narrows the end-to-end tests to a GoogleTest filter, for a quicker look at some of them.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=${1:-20}
parallel=${2:-5}
started=$(date +%s)
"$here/setup.sh" || exit 1
. "$here/env.sh"
. "$here/wine-jobs.sh"
cd "$VEXMORA_ROOT"
cmake --preset win32 >/dev/null && cmake --build --preset win32 -j "$(nproc)" >/dev/null || exit 1

log=$(mktemp -d)
bin="$VEXMORA_ROOT/build/win32/bin"
echo "stress: $runs runs, $parallel at a time (logs in $log)"

whole_suite() {
  wine "$bin/win32_tests.exe"
  local win32=$?
  wine "$bin/e2e_tests.exe" --gtest_filter="${VEXMORA_STRESS_FILTER:-*}"
  local e2e=$?
  [ "$win32" -eq 0 ] && [ "$e2e" -eq 0 ]
}

# One run: its own prefix, copied fresh and removed afterwards.
one_run() {
  local r=$1 begun=$SECONDS
  rm -rf "$WINEPREFIX-stress$r"
  wine_job "$log/run$r" "stress$r" whole_suite
  rm -rf "$WINEPREFIX-stress$r" "$WINEPREFIX-stress$r.lock"
  count_gtest_runs "$log/run$r"
  if [ "$(cat "$log/run$r.rc")" -eq 0 ] && [ "$failed" -eq 0 ]; then
    echo "run $r: green, $passed cases, $((SECONDS - begun)) s"
    touch "$log/run$r.green"
  else
    echo "run $r: FAILED, $failed of $((passed + failed)) cases, $((SECONDS - begun)) s; log $log/run$r"
    tr -d '\r' <"$log/run$r" | grep -E '^\[  FAILED  \] .*\(|Failure|exception|mismatch|icon at|foreground' | head -n 20
  fi
}

# The log holds the summaries of two programs: adds them up into $passed and $failed; a missing one
# counts as a failed case.
count_gtest_runs() {
  local ok bad
  ok=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\..*/\1/p' "$1" | awk '{s += $1} END {print s + 0}')
  bad=$(sed -nE 's/^\[  FAILED  \] ([0-9]+) tests?, listed below.*/\1/p' "$1" | awk '{s += $1} END {print s + 0}')
  passed=$ok
  failed=$bad
  [ "$(grep -cE '^\[  PASSED  \] [0-9]+ tests?\.' "$1")" -eq 2 ] || failed=$((failed + 1))
}

for ((r = 1; r <= runs; ++r)); do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
  one_run "$r" &
done
wait

green=$(find "$log" -name 'run*.green' | wc -l)
echo "stress: $green of $runs runs green in $(($(date +%s) - started)) s"
[ "$green" -eq "$runs" ]
