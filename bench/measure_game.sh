#!/usr/bin/env bash
# Whole-program figures of the real game under Xvfb: time to the first frame
# of the main menu, resident memory, and CPU use in the main menu and while
# driving at top speed, beside a minimal SDL2 program presenting 60 frames a
# second. Usage: bench/measure_game.sh BUILD_DIR [SECONDS]
set -euo pipefail
B="$(cd "$1" && pwd)"
SECS="${2:-10}"
work="$(mktemp -d)"
trap 'kill ${gpid:-} ${xpid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$B/data" "$work/data"
disp=":$((100 + RANDOM % 800))"
Xvfb "$disp" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY="$disp" SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Play, then OK: mission 1 starts; the throttle is held at the top.
drive_at_top_speed() {
  xdotool mousemove 62 419 click 1
  sleep 0.3
  xdotool mousemove 316 519 click 1
  sleep 0.3
  xdotool key --delay 2 --repeat 210 p
  ( while kill -0 $gpid 2>/dev/null; do xdotool key --delay 1 --repeat 2 p; sleep 0.4; done ) &
  kp=$!
}

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
cpu_percent() {  # PID SECONDS
  local a b
  a=$(ticks "$1"); sleep "$2"; b=$(ticks "$1")
  echo "scale=1; 100 * ($b - $a) / $hz / $2" | bc
}

# Time to the first frame: until the screen shows the menu backdrop.
want="$(convert "$B/data/Textures/MainMenu.bmp" -format "%[pixel:p{400,100}]" info:)"
t0=$(date +%s%N)
(cd "$work/data" && exec "$B/kurzovka") &
gpid=$!
while :; do
  got="$(import -display "$disp" -window root -crop 1x1+400+100 -format '%[pixel:p{0,0}]' info: 2>/dev/null || true)"
  [ "$got" = "$want" ] && break
  [ $(( ($(date +%s%N) - t0) / 1000000 )) -gt 5000 ] && { echo "no menu after 5 s"; exit 1; }
done
echo "first frame of the main menu: $(( ($(date +%s%N) - t0) / 1000000 )) ms (upper bound: includes polling the screen)"
sleep 1
echo "CPU in the main menu: $(cpu_percent $gpid "$SECS") % of a core"

drive_at_top_speed
sleep 1
echo "CPU driving at top speed: $(cpu_percent $gpid "$SECS") % of a core"
echo "resident memory: $(awk '/VmRSS/ {print $2 / 1024 " MB"}' /proc/$gpid/status)"
kill $kp 2>/dev/null || true
import -display "$disp" -window root "$work/drive.png" && cp "$work/drive.png" "$B/measure-drive.png"

if [ -x "$B/bench/sdl_baseline" ]; then
  "$B/bench/sdl_baseline" "$B/data" &
  bpid=$!
  sleep 1
  echo "CPU of a minimal SDL2 program blitting a comparable scene at 60 frames a second: $(cpu_percent $bpid "$SECS") % of a core"
  kill $bpid
  "$B/bench/sdl_baseline" "$B/data" 3600 present &
  bpid=$!
  sleep 1
  echo "CPU of a minimal SDL2 program that only presents 60 frames a second: $(cpu_percent $bpid "$SECS") % of a core"
  kill $bpid
fi

# Frame pacing: the same game built to report its frames, driven at top speed
# for PACE seconds, then closed through the window manager.
PACE="${3:-60}"
if [ -x "$B/kurzovka-pacing" ] && [ -x "$B/tests/wm_close" ]; then
  kill $gpid 2>/dev/null || true
  wait $gpid 2>/dev/null || true
  rm -rf "$work/data" && cp -r "$B/data" "$work/data"
  (cd "$work/data" && exec "$B/kurzovka-pacing" 2>"$work/pacing.txt") &
  gpid=$!
  sleep 1.5
  drive_at_top_speed
  sleep "$PACE"
  "$B/tests/wm_close" Kurzovka
  wait $gpid 2>/dev/null || true
  kill $kp 2>/dev/null || true
  echo "frame pacing over a ${PACE} s drive at top speed (after the first turn of the menu): $(grep -v '^window' "$work/pacing.txt" | tr '\n' ' ')"
fi
