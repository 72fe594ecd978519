#!/usr/bin/env bash
# Runs one fuzz target for as long as asked: scripts/fuzz.sh TextToLong [seconds]. Lists them without one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
cd "$here/.."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
if [ $# -eq 0 ]; then
  echo "targets:"; ls tests/fuzz/*Fuzz.cpp | sed -E 's|.*/(.*)Fuzz.cpp|  \1|'; exit 0
fi
target=$1 seconds=${2:-600}
corpus=build/fuzz/tests/fuzz/corpus/$target
mkdir -p "$corpus"
exec "build/fuzz/tests/fuzz/${target}Fuzz" -max_total_time="$seconds" -max_len=256 "$corpus" "tests/fuzz/seeds/$target"
