#!/usr/bin/env bash
# Sets up, builds and runs every test headless. The native tests, the fuzz targets and the Wine suites
# run side by side, each Wine suite in a prefix ($WINEPREFIX-<suite>) and an X server of its own, and
# the soak split over several editors at once. The Wine suites run from the test bundle for Windows
# (scripts/test-bundle.sh), unpacked into each prefix and started with its run-tests.cmd. Ends with one
# line counting test cases, then the wall time.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
started=$(date +%s)
"$here/setup.sh" || exit 1
. "$here/env.sh"
. "$here/wine-jobs.sh"
cd "$VEXMORA_ROOT"

log=$(mktemp -d)
cores=$(nproc)
# The soak's edits are split over several editors running at once, and the end-to-end tests, and those
# of the prefix that reports Windows XP, into parts that run at once, each part a GoogleTest shard in a
# prefix and an X server of its own. Most of their time is waiting on windows, so the parts overlap well
# where there are cores enough; a small machine runs fewer of them. More at once than this, on 15 cores,
# loaded the machine so that now and then Wine gave a window its activation back too late for a test.
if [ "$cores" -ge 12 ]; then parts=2; elif [ "$cores" -ge 6 ]; then parts=1; else parts=0; fi
soak_runs=${VEXMORA_SOAK_RUNS:-$((parts == 2 ? 6 : 5))}
e2e_shards=${VEXMORA_E2E_SHARDS:-$((parts == 2 ? 3 : parts == 1 ? 2 : 1))}
xp_shards=${VEXMORA_XP_SHARDS:-$((parts == 2 ? 2 : 1))}

# status LOG COMMAND...: runs COMMAND with its output in LOG and its exit status in LOG.rc.
status() {
  local out=$1
  shift
  "$@" >"$out" 2>&1
  echo $? >"$out.rc"
}

build() { cmake --preset "$1" && cmake --build --preset "$1" -j "$cores"; }

native() { build native && ctest --preset native -j "$cores"; }
# Its subshell runs behind the Win32 build, which the Wine suites wait for.
fuzz() {
  renice -n 10 "$BASHPID" >/dev/null
  build fuzz && ctest --preset fuzz -j "$cores"
}

# The attaching, reading, writing, undoing and template tests of the bundle ZIP once more on a prefix
# that reports Windows XP.
xp_suite() {
  wine winecfg -v winxp
  local version
  version=$(wine cmd /c ver | tr -s '\r\n' '  ' | sed -E 's/^ +| +$//g')
  if grep -q 'Windows 5\.1' <<<"$version"; then
    echo "check: ok the prefix reports Windows 5.1 ($version)"
  else
    echo "check: FAILED the prefix reports \"$version\" instead of Windows 5.1"
  fi
  run_bundle "$1" e2e \
    'Attaching.*:AttachedToGame.*:Reading.*:Editing.*:ItemWriting.*:Undoing.*:TemplateFile.*:TemplateInAChineseFolder.*'
}

# shard K N COMMAND...: COMMAND as GoogleTest shard K of N.
shard() {
  GTEST_SHARD_INDEX=$1 GTEST_TOTAL_SHARDS=$2 "${@:3}"
}

# The item library's file tests of the bundle once more in an English locale, whose ANSI code page (1252)
# holds no Chinese. Its prefix is used in that locale only, as Wine rewrites a prefix's fonts for a locale.
english_suite() {
  local codepage folder="$WINEPREFIX/drive_c/vexmora-tests"
  codepage=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP | tr -d '\r' |
    awk '$1 == "ACP" {print $3}')
  if [ "$codepage" = 1252 ]; then
    echo "check: ok the prefix's ANSI code page is 1252"
  else
    echo "check: FAILED the prefix's ANSI code page is \"$codepage\" instead of 1252"
  fi
  rm -rf "$folder"
  python3 -m zipfile -e "$1" "$folder" || return 1
  (cd "$folder" && wine win32_tests.exe '--gtest_filter=Library*')
}

# The Win32 build and its test bundle, then the bundle's suites side by side.
wine_suites() {
  build win32 >"$log/win32-build" 2>&1 || return 1
  local zip k
  zip=$("$here/test-bundle.sh" --built 2>>"$log/win32-build" | tail -n 1) || return 1
  zip="$VEXMORA_ROOT/$zip"
  wine_job "$log/win32" win32 run_bundle "$zip" win32 &
  for ((k = 0; k < e2e_shards; ++k)); do
    wine_job "$log/e2e$k" "e2e$k" shard "$k" "$e2e_shards" run_bundle "$zip" e2e -Soak.* &
  done
  for ((k = 0; k < xp_shards; ++k)); do
    wine_job "$log/xp$k" "xp$k" shard "$k" "$xp_shards" xp_suite "$zip" &
  done
  (export LANG=en_US.UTF-8 && wine_job "$log/english" english english_suite "$zip") &
  for ((k = 0; k < soak_runs; ++k)); do
    wine_job "$log/soak$k" "soak$k" run_bundle "$zip" soak "$k/$soak_runs" &
  done
  # The rest of the Win32 build's ctest rows: the start without a display and the import checks.
  status "$log/win32-ctest" ctest --preset win32 -E '^(win32_tests|e2e_tests)$'
  wait
}

echo "== building and testing: native, fuzz and Win32 side by side (logs in $log)"
status "$log/native" native &
# The Win32 build and the Wine suites after it take longest: the fuzz targets and the release check yield
# the cores to them.
status "$log/fuzz" fuzz &
status "$log/wine" wine_suites &
# The committed HEAD rebuilt from two clean clones, its imports checked against Windows XP.
status "$log/release" nice -n 10 "$here/release-check.sh" &
wait

# report NAME LOG: one line for the part, and when it failed the output of each failed test case (or
# the end of its output when it names none).
report() {
  local rc cases
  rc=$(cat "$2.rc" 2>/dev/null || echo 1)
  if [ "$rc" -eq 0 ]; then
    echo "== $1: ok"
    return
  fi
  echo "== $1: FAILED (exit $rc), its output:"
  cases=$(tr -d '\r' <"$2" | awk '/^\[ RUN/ {run = 1; text = ""} run {text = text $0 "\n"}
    /^\[       OK \]/ {run = 0} /^\[  FAILED  \] .*\(/ && run {printf "%s", text; run = 0}')
  if [ -n "$cases" ]; then echo "$cases"; else tail -n 60 "$2"; fi
}

report "native build and unit tests" "$log/native"
count_ctest "$log/native"
report "fuzz targets, a short run each" "$log/fuzz"
count_ctest "$log/fuzz"
if [ "$(cat "$log/wine.rc")" -ne 0 ]; then
  report "win32 build and its test bundle" "$log/win32-build"
  failed=$((failed + 1))
else
  report "win32 tests under Wine" "$log/win32"
  count_bundle "$log/win32"
  report "start without a display, imports of the shipped exe" "$log/win32-ctest"
  count_ctest "$log/win32-ctest"
  for ((k = 0; k < e2e_shards; ++k)); do
    report "end-to-end tests under Wine, part $k of $e2e_shards" "$log/e2e$k"
    grep -a '^skipped: ' "$log/e2e$k" | tr -d '\r'
    count_bundle "$log/e2e$k"
  done
  for ((k = 0; k < xp_shards; ++k)); do
    report "end-to-end tests on a prefix reporting Windows XP, part $k of $xp_shards" "$log/xp$k"
    grep '^check: ' "$log/xp$k"
    count_checks "$log/xp$k"
    count_bundle "$log/xp$k"
  done
  report "item library files in an English locale" "$log/english"
  grep '^check: ' "$log/english"
  count_checks "$log/english"
  count_gtest "$log/english"
  for ((k = 0; k < soak_runs; ++k)); do
    report "soak, slice $k of $soak_runs" "$log/soak$k"
    grep -a '^soak: ' "$log/soak$k" | tr -d '\r'
    count_bundle "$log/soak$k"
  done
fi
report "release check" "$log/release"
if [ "$(cat "$log/release.rc")" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi

echo "tests: $passed passed, $failed failed"
echo "wall time: $(($(date +%s) - started)) s"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
