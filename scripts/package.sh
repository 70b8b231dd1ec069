#!/usr/bin/env bash
# Makes the Debian package of the programs (build/release/voronoi_VERSION_ARCH.deb)
# and installs it with apt, so that `voronoi` and `voronoi-cli` are on the
# path and the window is in the desktop's menu. Installs what is missing
# first (apt through sudo when not root). `--no-install` only makes it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target voronoi voronoi-cli
(cd build/release && cpack -G DEB >/dev/null)
package=$(ls -t build/release/voronoi_*.deb | head -1)
echo "made $package"
[ "${1:-}" = --no-install ] && exit 0

bash scripts/install-deps.sh "./$package"
echo "installed: $(command -v voronoi) $(voronoi --version)"
# A minimal system has no man.
command -v man >/dev/null || echo "to read their man pages (man voronoi, man voronoi-cli): apt-get install man-db"
