#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, and nothing when all
# of it is there already. Runs apt through sudo when not root.
#
#   bash scripts/install-deps.sh [PACKAGE...]
#
# Packages named on the command line are wanted too (the screenshot's
# virtual screen, the package made of the build). apt's own output goes to
# build/apt.log, whose end is shown when apt fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# clang, libfuzzer-14-dev and libclang-rt-14-dev (the sanitizer and fuzzer
# runtimes, which clang only recommends) build the fuzz targets.
# dpkg-dev (dpkg-shlibdeps) and file (which CPack asks whether a file is a
# program) work out the Debian package's dependencies; desktop-file-utils
# and groff-base check the installed desktop entry and man pages.
# qt6-tools-dev and qt6-l10n-tools (lupdate, lrelease) make the window's
# translations; qt6-translations-l10n holds Qt's own, for its dialogs.
packages=(build-essential cmake qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev
          clang libfuzzer-14-dev libclang-rt-14-dev
          dpkg-dev file desktop-file-utils groff-base
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          "$@")

missing=()
for p in "${packages[@]}"; do
  # A file to install is never "installed" by name: apt decides.
  if [[ $p == */* ]] || ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
mkdir -p build
log=build/apt.log
echo "Installing with apt (its output goes to $log):"
echo "${missing[*]}" | fold -s -w 90 | sed 's/ *$//; s/^/  /'
apt_get() {
  if ! $sudo env DEBIAN_FRONTEND=noninteractive apt-get "$@" >>"$log" 2>&1; then
    echo "apt-get $1 failed; the end of $log:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
}
echo "== $(date '+%F %T') apt-get install ${missing[*]}" >>"$log"
# A fresh machine may never have read the package lists; a name from a list
# read long ago may be gone.
apt_get update
apt_get install -y --no-install-recommends "${missing[@]}"
