#!/usr/bin/env bash
# Runs the soak on its own: scripts/soak.sh [EDITS [SEED]]. The test command runs it too, with the
# test's own number of edits and seed; the closing line reports edits, bytes verified and mismatches.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
. "$here/env.sh"
. "$here/wine-session.sh"
cd "$VEXMORA_ROOT"
[ $# -ge 1 ] && export VEXMORA_SOAK_EDITS=$1
[ $# -ge 2 ] && export VEXMORA_SOAK_SEED=$2
session_start headless
trap session_stop EXIT
cmake --preset win32 >/dev/null
cmake --build --preset win32
VEXMORA_BIN="$VEXMORA_ROOT/build/win32/bin" wine build/win32/bin/e2e_tests.exe --gtest_filter='Soak.*' </dev/null
