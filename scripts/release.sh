#!/usr/bin/env bash
# Builds the shipped Vexmora.exe with the release preset and writes dist/Vexmora-<version>-win32.zip:
# the exe, the player's guide and their SHA-256 sums. The same commit gives the same bytes on any
# Debian 12 machine, in any folder, at any time; the archive's members carry the commit's time (or
# SOURCE_DATE_EPOCH when set, for sources outside git). Then scripts/test-bundle.sh writes the tests
# for Windows beside it, dist/Vexmora-<version>-tests.zip, with the same exe; --without-tests leaves
# them out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

. scripts/zip-steps.sh
zip_time release
quiet_build release release

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/release/CMakeCache.txt)
mkdir -p dist
zip=dist/Vexmora-$version-win32.zip
python3 scripts/release-zip.py pack "$zip" build/release/bin/Vexmora.exe docs/player-guide.txt "$SOURCE_DATE_EPOCH"
python3 scripts/release-zip.py check "$zip"
echo "$zip"
sha256sum "$zip" build/release/bin/Vexmora.exe
[ "${1:-}" = --without-tests ] || scripts/test-bundle.sh
