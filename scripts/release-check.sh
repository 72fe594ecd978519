#!/usr/bin/env bash
# Checks the release of the committed HEAD (uncommitted changes are not in it) as a user who rebuilds
# it would: two clean clones in two different folders, built one after the other, must give the same
# bytes of Vexmora.exe and of the zip, the zip must be as scripts/release.sh makes it, and the exe must
# import only what Windows XP SP3 exports (by the lists in the commit's scripts/windows-xp-exports).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse HEAD) || exit 1

work=$(mktemp -d "${TMPDIR:-/tmp}/vexmora-release-check.XXXXXX")
trap 'rm -rf "$work"' EXIT
clones=("$work/first/Vexmora" "$work/second clone/elsewhere/Vexmora")
for clone in "${clones[@]}"; do
  if ! { git clone -q --no-checkout "$root" "$clone" && git -C "$clone" checkout -q "$commit" &&
    (cd "$clone" && scripts/release.sh --without-tests); } >"$work/log" 2>&1; then
    cat "$work/log"
    echo "release check: the release of $commit failed to build in $clone"
    exit 1
  fi
done

failed=0
digests() { (cd "$1" && sha256sum build/release/bin/Vexmora.exe dist/*.zip); }
if [ "$(digests "${clones[0]}")" != "$(digests "${clones[1]}")" ]; then
  echo "release check: the two clones built different bytes"
  diff <(digests "${clones[0]}") <(digests "${clones[1]}")
  failed=1
fi
python3 "${clones[0]}/scripts/xp-imports.py" "${clones[0]}/build/release/bin/Vexmora.exe" \
  "${clones[0]}/scripts/windows-xp-exports" || failed=1

if [ "$failed" -eq 0 ]; then
  echo "release check: $(cd "${clones[0]}" && ls dist/*.zip) of ${commit:0:12} rebuilt with the same bytes:"
  digests "${clones[0]}"
fi
exit "$failed"
