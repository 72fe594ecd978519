#!/usr/bin/env bash
# Runs the soak on its own: scripts/soak.sh [EDITS [SEED [RUNS]]]. The edits are split over RUNS editors
# at once (5 by default, as the test command does), each with its own stand-in game, Wine prefix and X
# server and its own seed (SEED + slice); the closing line adds up edits, bytes verified and mismatches.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh" || exit 1
. "$here/env.sh"
. "$here/wine-jobs.sh"
cd "$VEXMORA_ROOT"
[ $# -ge 1 ] && export VEXMORA_SOAK_EDITS=$1
[ $# -ge 2 ] && export VEXMORA_SOAK_SEED=$2
runs=${3:-${VEXMORA_SOAK_RUNS:-5}}
cmake --preset win32 >/dev/null && cmake --build --preset win32 || exit 1

log=$(mktemp -d)
for ((k = 0; k < runs; ++k)); do
  VEXMORA_SOAK_SLICE="$k/$runs" wine_job "$log/soak$k" "soak$k" \
    wine "$VEXMORA_ROOT/build/win32/bin/e2e_tests.exe" --gtest_filter=Soak.* &
done
wait

edits=0 bytes=0 mismatches=0
for ((k = 0; k < runs; ++k)); do
  tr -d '\r' <"$log/soak$k" | grep -E '^soak'
  count_gtest "$log/soak$k"
  line=$(tr -d '\r' <"$log/soak$k" | grep -E '^soak: [0-9]+ edits' | tail -n 1)
  if [ -z "$line" ]; then
    echo "soak slice $k ended without its closing line; its output is in $log/soak$k"
    mismatches=$((mismatches + 1))
    continue
  fi
  read -r e b m <<<"$(sed -E 's/soak: ([0-9]+) edits, ([0-9]+) bytes verified, ([0-9]+) mismatches/\1 \2 \3/' <<<"$line")"
  edits=$((edits + e)) bytes=$((bytes + b)) mismatches=$((mismatches + m))
done
echo "soak: $edits edits in $runs runs, $bytes bytes verified, $mismatches mismatches"
[ "$failed" -eq 0 ] && [ "$mismatches" -eq 0 ]
