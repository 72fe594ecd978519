#!/usr/bin/env bash
# Sets up, builds both presets and runs every test headless; ends with one summary line.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh" || exit 1
. "$here/env.sh"
. "$here/wine-session.sh"
cd "$VEXMORA_ROOT"

passed=0
failed=0
# Adds the counts of a ctest run (its closing line) to the totals; a run without one counts as failed.
count() {
  local line
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)
  if [ -z "$line" ]; then failed=$((failed + 1)); return; fi
  local f t
  f=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  t=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  passed=$((passed + t - f))
  failed=$((failed + f))
}

log=$(mktemp -d)
jobs=$(nproc)

echo "== native build and unit tests"
if cmake --preset native >"$log/native-configure" 2>&1 && cmake --build --preset native -j "$jobs" 2>&1 | tail -n 3; then
  ctest --preset native -j "$jobs" 2>&1 | tee "$log/native" | grep -vE '(Start +[0-9]+:|Test +#[0-9]+: .* Passed)' || true
  count "$log/native"
else
  cat "$log/native-configure"; failed=$((failed + 1))
fi

echo "== fuzz targets, a short run each"
if cmake --preset fuzz >"$log/fuzz-configure" 2>&1 && cmake --build --preset fuzz -j "$jobs" 2>&1 | tail -n 1; then
  ctest --preset fuzz -j "$jobs" 2>&1 | tee "$log/fuzz" | tail -n 3
  count "$log/fuzz"
else
  cat "$log/fuzz-configure"; failed=$((failed + 1))
fi

echo "== release: the committed HEAD rebuilt from two clean clones, imports checked against Windows XP"
if "$here/release-check.sh"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi

echo "== win32 build and tests under Wine"
session_start headless
trap session_stop EXIT
if cmake --preset win32 >"$log/win32-configure" 2>&1 && cmake --build --preset win32 -j "$jobs" 2>&1 | tail -n 3; then
  ctest --preset win32 2>&1 | tee "$log/win32"
  count "$log/win32"
else
  cat "$log/win32-configure"; failed=$((failed + 1))
fi

echo "tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
