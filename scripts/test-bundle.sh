#!/usr/bin/env bash
# Builds the Win32 test programs and writes dist/Vexmora-<version>-tests.zip: the tests for a real
# Windows machine. It holds the shipped Vexmora.exe (the release build's bytes, as in the release zip),
# the stand-in game, the Win32 and end-to-end test programs, their runner and run-tests.cmd, which runs
# them and ends with "tests: N passed, M failed" (docs/testing.md). --built packs what the Win32
# build holds without building it again. The members carry the commit's time (or SOURCE_DATE_EPOCH).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

. scripts/zip-steps.sh
zip_time "test bundle"
[ "${1:-}" = --built ] || quiet_build test-bundle win32

bin=build/win32/bin
# The Win32 build copies the shipped exe beside the stand-in game; the bundle takes it from the release
# build itself, so that it is the exe of the release zip whatever the copy.
shipped=build/release/bin/Vexmora.exe
if ! cmp -s "$shipped" "$bin/Vexmora.exe"; then
  echo "test bundle: $bin/Vexmora.exe is not the shipped $shipped; build the Win32 preset again" >&2
  exit 1
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win32/CMakeCache.txt)
mkdir -p dist
zip=dist/Vexmora-$version-tests.zip
python3 scripts/release-zip.py tests "$zip" "$SOURCE_DATE_EPOCH" tests/bundle/run-tests.cmd \
  "$bin/test-runner.exe" "$shipped" "$bin/standin.exe" "$bin/win32_tests.exe" "$bin/e2e_tests.exe" \
  "$bin/planted.dll"
echo "$zip"
