#!/usr/bin/env bash
# Makes the README's pictures: the program on a virtual screen, points
# clicked in, Start and Target placed, the route drawn (docs/screenshot.png),
# and the same for a robot that takes the wide way round a narrow corridor,
# the edges coloured by their clearance (docs/robot-route.png), and a file
# of 100,000 points opened, zoomed in with the wheel, with the Delaunay
# triangulation and a route (docs/zoomed-large.png).
# Installs xvfb, imagemagick and xdotool when missing (apt through sudo when
# not root).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --inside ]; then
  # xauth, which xvfb only recommends, lets xvfb-run start its screen.
  bash scripts/install-deps.sh xvfb xauth imagemagick xdotool
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target voronoi
  mkdir -p docs
  exec xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" --inside
fi

# From here on, on the virtual screen.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
program=""
trap '[ -n "$program" ] && kill $program 2>/dev/null || true' EXIT

start() { # a fresh window; sets window, top (the drawing area's top)
  ./build/release/ui/voronoi &
  program=$!
  # The title is "Untitled - Voronoi Diagram" until a file is saved.
  window=$(xdotool search --sync --onlyvisible --name 'Voronoi Diagram$' | head -1)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The drawing area (784 x 484) sits right above the 19-pixel status bar.
  top=$((HEIGHT - 19 - 484))
}
stop() {
  kill $program
  wait $program 2>/dev/null || true
  program=""
}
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
shoot() { # rests the pointer on the drawing area, so the status bar shows a position
  xdotool mousemove --window "$window" 400 $((top + 300))
  sleep 1
  import -window "$window" "$1"
  echo "wrote $1"
}

start
for point in 120,90 260,60 410,110 560,70 700,130 80,230 220,200 350,260 500,220 650,250 \
             150,380 300,420 460,370 600,400 720,350 40,440; do
  press "${point%,*}" "${point#*,}"
done
tool 2
press 60 120
tool 3
press 730 440
shoot docs/screenshot.png
stop

# A corridor 30 wide on the straight way, a lane 125 wide above it, and
# points scattered around; a robot of radius 16 fits only the lane.
start
press 100 240
press 700 240
for x in 300 320 340 360 380 400 420 440 460 480 500; do
  for y in 100 225 255; do press "$x" "$y"; done
done
for point in 170,400 290,440 420,380 560,430 660,390 200,40 620,30; do
  press "${point%,*}" "${point#*,}"
done
tool 2
press 150 241
press 650 241
# View > Clearance.
xdotool key --window "$window" alt+v
sleep 0.3
xdotool key --window "$window" c
sleep 0.5
# The radius edit, right of "r :" at the end of the tool bar.
click 660 $((top - 20))
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" 16
xdotool key --window "$window" Return
sleep 0.5
shoot docs/robot-route.png
stop

# 100,000 random points in a 4000 x 4000 square (repeats are left out when
# read), opened, zoomed in about a point with the wheel, the Delaunay
# triangulation shown, and a route across the view.
points=$(mktemp --suffix=.txt)
awk 'BEGIN { srand(20261213); for (i = 0; i < 100000; i++) printf "G\r\n%d\r\n%d\r\n", int(rand() * 4000), int(rand() * 4000) }' > "$points"
start
# The open dialog takes the typing only when the window has the focus.
xdotool windowfocus --sync "$window"
xdotool key ctrl+o
sleep 1.5
xdotool type --delay 10 "$points"
xdotool key Return
sleep 4
xdotool mousemove --window "$window" 420 $((top + 250))
for notch in $(seq 12); do
  xdotool click 4
  sleep 0.2
done
# View > Delaunay triangulation, once a click on the status bar has given
# the window the keyboard.
click 100 $((top + 494))
xdotool key --window "$window" alt+v
sleep 0.5
xdotool key --window "$window" d
sleep 0.5
tool 2
press 60 60
press 740 430
shoot docs/zoomed-large.png
stop
rm -f "$points"
