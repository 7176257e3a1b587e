#!/usr/bin/env bash
# Whole-program figures of the real game under Xvfb: time to the first frame
# of the main menu, resident memory, frame pacing, and CPU use in the main
# menu and while driving at top speed. The CPU figures are taken over the
# same seconds as those of a minimal SDL2 program blitting a comparable scene
# at 60 frames a second on a second X server, so that the ratios hold on a
# noisy machine. Usage: bench/measure_game.sh BUILD_DIR [SECONDS] [PACE_SECONDS] [ROUNDS]
set -euo pipefail
B="$(cd "$1" && pwd)"
SECS="${2:-8}"
PACE="${3:-60}"
ROUNDS="${4:-5}"
# A drive at top speed lasts about twenty seconds before the speed check ends
# the shift, so each window is at most eight seconds long.
[ "$SECS" -gt 8 ] && SECS=8
work="$(mktemp -d)"
pids=()
trap 'kill ${pids[*]:-} 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# Two 800 x 600 X servers: one for the game, one for the baseline.
source "$(dirname "$0")/../tests/xvfb.sh"
kz_start_x "$work" 800x600
pids+=("$xpid")
game_disp="$DISPLAY"
kz_start_x "$work" 800x600
pids+=("$xpid")
base_disp="$DISPLAY"

start_game() {  # BINARY: a fresh data tree and the game on it; sets gpid
  rm -rf "$work/data" && cp -r "$B/data" "$work/data"
  (cd "$work/data" && DISPLAY="$game_disp" exec "$1" 2>"$work/stderr.txt") &
  gpid=$!
  pids+=($gpid)
}
# Play, then OK: mission 1 starts; the throttle is held at the top. When the
# speed check ends the shift (the main menu is back, with its note), the note
# is confirmed and the next shift started the same way.
play_at_top_speed() {
  xdotool mousemove 62 419 click 1
  sleep 0.3
  xdotool mousemove 316 519 click 1
  sleep 0.3
  xdotool key --delay 2 --repeat 210 p
}
menu_is_up() {
  [ "$(import -display "$game_disp" -window root -crop 1x1+400+100 -format '%[pixel:p{0,0}]' info: 2>/dev/null)" = "$want" ]
}
drive_at_top_speed() {
  export DISPLAY="$game_disp"
  play_at_top_speed
  (
    n=0
    while kill -0 "$gpid" 2>/dev/null; do
      xdotool key --delay 1 --repeat 2 p
      sleep 0.4
      n=$((n + 1))
      if [ $((n % 5)) -eq 0 ] && menu_is_up; then
        xdotool mousemove 61 156 click 1
        sleep 0.3
        play_at_top_speed
      fi
    done
  ) &
  kp=$!
  pids+=($kp)
}
stop_game() {
  kill "${kp:-}" "$gpid" 2>/dev/null || true
  wait "$gpid" 2>/dev/null || true
}

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
# CPU of the game and of the baseline over the same SECS seconds:
# prints "GAME_PERCENT BASELINE_PERCENT RATIO".
side_by_side() {
  local g0 b0 g1 b1
  g0=$(ticks "$gpid"); b0=$(ticks "$bpid")
  sleep "$SECS"
  g1=$(ticks "$gpid"); b1=$(ticks "$bpid")
  echo "$(echo "scale=1; 100 * ($g1 - $g0) / $hz / $SECS" | bc) $(echo "scale=1; 100 * ($b1 - $b0) / $hz / $SECS" | bc) $(echo "scale=2; ($g1 - $g0) / ($b1 - $b0)" | bc)"
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

DISPLAY="$base_disp" "$B/bench/sdl_baseline" "$B/data" 36000 &
bpid=$!
pids+=($bpid)

# Time to the first frame: until the screen shows the menu backdrop.
want="$(convert "$B/data/Textures/MainMenu.bmp" -format "%[pixel:p{400,100}]" info:)"
t0=$(date +%s%N)
start_game "$B/kurzovka"
while :; do
  got="$(import -display "$game_disp" -window root -crop 1x1+400+100 -format '%[pixel:p{0,0}]' info: 2>/dev/null || true)"
  [ "$got" = "$want" ] && break
  [ $(( ($(date +%s%N) - t0) / 1000000 )) -gt 5000 ] && { echo "no menu after 5 s"; exit 1; }
done
echo "first frame of the main menu: $(( ($(date +%s%N) - t0) / 1000000 )) ms (upper bound: includes polling the screen)"
sleep 1
read -r g b r <<<"$(side_by_side)"
echo "CPU in the main menu: $g % of a core; the baseline over the same seconds: $b %; ratio $r"

# Driving at top speed: a fresh start each round, the same seconds for both.
ratios=()
for round in $(seq "$ROUNDS"); do
  [ "$round" -gt 1 ] && { start_game "$B/kurzovka"; sleep 1.5; }
  drive_at_top_speed
  sleep 1
  read -r g b r <<<"$(side_by_side)"
  echo "CPU driving at top speed, round $round: $g % of a core; the baseline over the same seconds: $b %; ratio $r"
  ratios+=("$r")
  if [ "$round" -eq 1 ]; then
    echo "resident memory: $(awk '/VmRSS/ {print $2 / 1024 " MB"}' "/proc/$gpid/status")"
    import -display "$game_disp" -window root "$B/measure-drive.png" || true
  fi
  stop_game
done
echo "CPU driving at top speed against the baseline: median ratio $(printf '%s\n' "${ratios[@]}" | median) over $ROUNDS rounds"
kill "$bpid" 2>/dev/null || true

DISPLAY="$base_disp" "$B/bench/sdl_baseline" "$B/data" 3600 present &
bpid=$!
pids+=($bpid)
sleep 1
b0=$(ticks "$bpid"); sleep "$SECS"; b1=$(ticks "$bpid")
echo "CPU of a minimal SDL2 program that only presents 60 frames a second: $(echo "scale=1; 100 * ($b1 - $b0) / $hz / $SECS" | bc) % of a core"
kill "$bpid" 2>/dev/null || true

# Frame pacing: the same game built to report its frames, driven at top speed
# for PACE seconds, shift after shift, then closed through the window manager.
if [ -x "$B/kurzovka-pacing" ] && [ -x "$B/tests/wm_close" ]; then
  start_game "$B/kurzovka-pacing"
  sleep 1.5
  drive_at_top_speed
  sleep "$PACE"
  DISPLAY="$game_disp" "$B/tests/wm_close" Kurzovka
  wait "$gpid" 2>/dev/null || true
  kill "$kp" 2>/dev/null || true
  echo "frame pacing over a ${PACE} s drive at top speed (after the first turn of the menu): $(grep -v '^window' "$work/stderr.txt" | tr '\n' ' ')"
fi
