#!/usr/bin/env bash
# Builds and runs the benchmarks and prints their figures: Google Benchmark over the window-free logic
# natively, then the Win32 benchmark under Wine against the stand-in game, headless. Arguments name the
# Win32 parts to run (transfer, window, start, growth, library, follow); none: all. Not part of
# scripts/test.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
. "$here/env.sh"
. "$here/wine-session.sh"
cd "$VEXMORA_ROOT"
jobs=$(nproc)

echo "== machine"
echo "nproc $(nproc), $(lscpu | sed -n 's/^Model name: *//p' | head -n 1), $(wine --version)"

echo "== build"
# Optimised and without sanitizers: the native preset's Debug build with ASan would measure those.
cmake --preset native -B build/bench-native -DCMAKE_BUILD_TYPE=Release -DVEXMORA_SANITIZE=OFF >/dev/null
cmake --build build/bench-native -j "$jobs" --target native_bench | tail -n 1
cmake --preset win32 -B build/bench-win32 >/dev/null
cmake --build build/bench-win32 -j "$jobs" --target win32_bench | tail -n 1

echo "== native, Google Benchmark"
build/bench-native/bench/native_bench

echo "== win32, under Wine"
session_start headless
trap session_stop EXIT
VEXMORA_BIN="$VEXMORA_ROOT/build/bench-win32/bin" wine build/bench-win32/bin/win32_bench.exe "$@"
