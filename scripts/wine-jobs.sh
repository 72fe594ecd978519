# Sourced by the run scripts: runs test programs of the Win32 build side by side, each in a Wine prefix
# and an X server of its own, and counts test cases in their output.
#
# wine_job LOG SUFFIX COMMAND...: runs COMMAND (a shell command or function that starts Wine programs)
#   with WINEPREFIX="$WINEPREFIX-SUFFIX", copied from $WINEPREFIX when it does not exist yet, in a
#   session of its own; its output goes to LOG and its exit status to LOG.rc.
# run_bundle ZIP ARGUMENTS...: within a wine_job, unpacks the test bundle ZIP into a fresh folder of the
#   job's prefix and runs its run-tests.cmd with the ARGUMENTS there, as a Windows user would.
# count_gtest LOG, count_ctest LOG, count_bundle LOG, count_checks LOG: add the test cases that LOG
#   reports to $passed and $failed.
# Test programs started from the Win32 build find the other programs in $VEXMORA_BIN (default
# build/win32/bin); those of the bundle find them beside themselves.

jobs_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
passed=${passed:-0}
failed=${failed:-0}

wine_job() {
  local log=$1 suffix=$2
  shift 2
  (
    export VEXMORA_PREFIX_SOURCE=$WINEPREFIX
    export WINEPREFIX="$WINEPREFIX-$suffix"
    export VEXMORA_BIN=${VEXMORA_BIN:-$VEXMORA_ROOT/build/win32/bin}
    # The stand-in browser notes what the forum link opens, in a file of this job's own.
    export VEXMORA_OPENED_LOG="$log.opened"
    export PATH="$VEXMORA_ROOT/tests/e2e/browser:$PATH"
    "$jobs_here/wine-prefix.sh" || exit 1
    # Wine's Recycle Bin is $XDG_DATA_HOME/Trash: an empty one of the job's own, so that the tests'
    # deletes stay apart from the user's and a bin is there to take them.
    export XDG_DATA_HOME="$WINEPREFIX/xdg-data"
    rm -rf "$XDG_DATA_HOME" && mkdir -p "$XDG_DATA_HOME"
    . "$jobs_here/wine-session.sh"
    # Wine stacks and activates the windows itself, as Windows does. Left to a window manager, its rules
    # against focus stealing now and then put a new message box below its owner, out of sight.
    session_start headless unmanaged || exit 1
    trap session_stop EXIT
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
    "$@" </dev/null
  ) >"$log" 2>&1
  echo $? >"$log.rc"
}

run_bundle() {
  local zip=$1 folder="$WINEPREFIX/drive_c/vexmora-tests"
  shift
  rm -rf "$folder"
  python3 -m zipfile -e "$zip" "$folder" || return 1
  (cd "$folder" && env -u VEXMORA_BIN wine cmd /c run-tests.cmd "$@")
}

# Adds one case for a line "check: ok ..." or "check: FAILED ..." that a job prints itself.
count_checks() {
  local ok bad
  ok=$(grep -c '^check: ok ' "$1")
  bad=$(grep -c '^check: FAILED ' "$1")
  passed=$((passed + ok))
  failed=$((failed + bad))
}

# GoogleTest ends with "[  PASSED  ] N tests." and, when some failed, "[  FAILED  ] M tests, listed
# below:". A program that ends without its summary, or fails without naming a failed case, counts as one
# failed case.
count_gtest() {
  local log=$1 rc ok bad
  rc=$(cat "$log.rc" 2>/dev/null || echo 1)
  ok=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\..*/\1/p' "$log" | tail -n 1)
  bad=$(sed -nE 's/^\[  FAILED  \] ([0-9]+) tests?, listed below.*/\1/p' "$log" | tail -n 1)
  passed=$((passed + ${ok:-0}))
  failed=$((failed + ${bad:-0}))
  if [ -z "$ok" ] || { [ "$rc" -ne 0 ] && [ -z "$bad" ]; }; then failed=$((failed + 1)); fi
}

# The bundle's run-tests.cmd ends with "tests: N passed, M failed". A run that ends without that line,
# or fails with no case counted failed, counts as one failed case.
count_bundle() {
  local log=$1 rc line ok bad
  rc=$(cat "$log.rc" 2>/dev/null || echo 1)
  line=$(tr -d '\r' <"$log" | grep -E '^tests: [0-9]+ passed, [0-9]+ failed$' | tail -n 1)
  ok=$(sed -nE 's/^tests: ([0-9]+) passed.*/\1/p' <<<"$line")
  bad=$(sed -nE 's/.* ([0-9]+) failed$/\1/p' <<<"$line")
  passed=$((passed + ${ok:-0}))
  failed=$((failed + ${bad:-0}))
  if [ -z "$line" ] || { [ "$rc" -ne 0 ] && [ "${bad:-0}" -eq 0 ]; }; then failed=$((failed + 1)); fi
}

# ctest ends with "P% tests passed, F tests failed out of T".
count_ctest() {
  local line f t
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)
  if [ -z "$line" ]; then
    failed=$((failed + 1))
    return
  fi
  f=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  t=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  passed=$((passed + t - f))
  failed=$((failed + f))
}
