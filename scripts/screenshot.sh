#!/usr/bin/env bash
# Makes docs/screenshot.png, the README's picture: the program on a virtual
# screen, points clicked in, Start and Target placed, the route drawn.
# Installs xvfb, imagemagick and xdotool when missing (apt through sudo when
# not root).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --inside ]; then
  bash scripts/install-deps.sh
  missing=()
  for tool in xvfb-run:xvfb import:imagemagick xdotool:xdotool; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool##*:}")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target voronoi
  mkdir -p docs
  exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" --inside
fi

# From here on, on the virtual screen.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
./build/release/ui/voronoi &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Voronoi diagrams$' | head -1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# The drawing area (784 x 484) sits right above the 19-pixel status bar.
top=$((HEIGHT - 19 - 484))

click() { # x y in window pixels
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.2
}
press() { # x y in drawing-area pixels
  click "$1" $((top + $2))
}
tool() { # the n-th tool button: 1 point, 2 Start, 3 Target
  click $((25 + ($1 - 1) * 40)) $((top - 20))
}

for point in 120,90 260,60 410,110 560,70 700,130 80,230 220,200 350,260 500,220 650,250 \
             150,380 300,420 460,370 600,400 720,350 40,440; do
  press "${point%,*}" "${point#*,}"
done
tool 2
press 60 120
tool 3
press 730 440
# Rest the pointer on the drawing area, so the status bar shows a position.
xdotool mousemove --window "$window" 400 $((top + 300))
sleep 1

import -window "$window" docs/screenshot.png
echo "wrote docs/screenshot.png"
