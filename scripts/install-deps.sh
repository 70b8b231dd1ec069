#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, and nothing when all
# of it is there already. Runs apt through sudo when not root.
set -euo pipefail

# clang, libfuzzer-14-dev and libclang-rt-14-dev (the sanitizer and fuzzer
# runtimes, which clang only recommends) build the fuzz targets.
# dpkg-dev (dpkg-shlibdeps) works out the Debian package's dependencies;
# desktop-file-utils and groff-base check the installed desktop entry and
# man pages.
# qt6-tools-dev and qt6-l10n-tools (lupdate, lrelease) make the window's
# translations; qt6-translations-l10n holds Qt's own, for its dialogs.
packages=(build-essential cmake qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev
          clang libfuzzer-14-dev libclang-rt-14-dev
          dpkg-dev desktop-file-utils groff-base
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
