#!/usr/bin/env bash
# Builds the program and starts it: `bash scripts/run.sh` on a desktop, or
# `xvfb-run -s '-screen 0 1280x1024x24' bash scripts/run.sh` without one.
# Installs what is missing first (apt through sudo when not root). Started
# through sudo, it runs the window as the user who called sudo, whose
# desktop session it is.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target voronoi

program=./build/release/ui/voronoi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start it on a desktop, or under xvfb-run." >&2
  exit 1
fi

if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  uid=$(id -u "$SUDO_USER")
  exec sudo -u "$SUDO_USER" env \
    DISPLAY="${DISPLAY:-}" XAUTHORITY="${XAUTHORITY:-$(getent passwd "$SUDO_USER" | cut -d: -f6)/.Xauthority}" \
    WAYLAND_DISPLAY="${WAYLAND_DISPLAY:-}" XDG_RUNTIME_DIR="/run/user/$uid" \
    "$program"
fi
exec "$program"
