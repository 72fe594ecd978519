#!/usr/bin/env bash
# Installs the toolchain and prepares the Wine prefix. Idempotent: does nothing when all is present.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/env.sh"

sudo_() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

packages=(
  g++-mingw-w64-i686 mingw-w64-i686-dev binutils-mingw-w64-i686
  wine wine32:i386 fonts-wine fonts-wqy-microhei locales
  xvfb openbox xdotool x11-utils imagemagick icoutils
  cmake ninja-build googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  dpkg --print-foreign-architectures | grep -qx i386 || sudo_ dpkg --add-architecture i386
  LANG=C sudo_ apt-get update -qq
  LANG=C DEBIAN_FRONTEND=noninteractive sudo_ apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Without a compiled zh_CN locale Wine silently ignores LANG and draws boxes. The item library's files
# are also tested in an English locale, as on a system whose code page is not Chinese.
for locale in zh_CN en_US; do
  if ! locale -a 2>/dev/null | grep -qix "$locale.utf8"; then
    LANG=C sudo_ localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
  fi
done

"$here/wine-prefix.sh"
