#!/usr/bin/env bash
# Whole-program figures of the real game under Xvfb: time to the first frame
# of the main menu, resident memory, frame pacing, and CPU use in the main
# menu and while driving at top speed. The CPU figures are taken over the
# same seconds as those of a minimal SDL2 program blitting a comparable scene
# at 60 frames a second on a second X server, so that the ratios hold on a
# noisy machine; the least a program presenting 60 frames a second costs (the
# floor) runs in the same seconds on a third. Beside each program's share of
# a core, its X server's. With SIZE=WxH (say 1920x1080) the game's X server
# has that size and a window manager, and the game plays in full screen.
# Last, the pacing build reports what composing a frame costs in the game,
# and each of its drives is followed by the same frames in kz_bench at the
# game's pace, so that the two figures stand side by side.
# Usage: [SIZE=WxH] bench/measure_game.sh BUILD_DIR [SECONDS] [PACE_SECONDS] [ROUNDS] [PACE_ROUNDS]
set -euo pipefail
B="$(cd "$1" && pwd)"
SECS="${2:-8}"
PACE="${3:-60}"
ROUNDS="${4:-5}"
PACE_ROUNDS="${5:-1}"
# A drive at top speed lasts about twenty seconds before the speed check ends
# the shift, so each window is at most eight seconds long.
[ "$SECS" -gt 8 ] && SECS=8
work="$(mktemp -d)"
pids=()
trap 'kill ${pids[*]:-} 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

SIZE="${SIZE:-800x600}"
game_args=()
# An X server for the game, one for the baseline, one for the floor.
source "$(dirname "$0")/../tests/xvfb.sh"
kz_start_x "$work" "$SIZE"
pids+=("$xpid")
game_disp="$DISPLAY" game_x="$xpid"
if [ "$SIZE" != 800x600 ]; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  game_args=(--fullscreen)
  sleep 0.5
fi
kz_start_x "$work" 800x600
pids+=("$xpid")
base_disp="$DISPLAY" base_x="$xpid"
kz_start_x "$work" 800x600
pids+=("$xpid")
floor_disp="$DISPLAY" floor_x="$xpid"
echo "the game's screen: $SIZE$([ "$SIZE" != 800x600 ] && echo ", full screen")"

start_game() {  # BINARY: a fresh data tree and the game on it; sets gpid
  rm -rf "$work/data" && cp -r "$B/data" "$work/data"
  (cd "$work/data" && DISPLAY="$game_disp" exec "$1" "${game_args[@]}" 2>"$work/stderr.txt") &
  gpid=$!
  pids+=($gpid)
}
# Play, then OK: mission 1 starts; the throttle is held at the top. When the
# speed check ends the shift (the main menu is back, with its note), the note
# is confirmed and the next shift started the same way.
# A frame point on the game's screen: scaled as the game scales it in full screen.
sw="${SIZE%x*}" sh="${SIZE#*x}"
if [ $((sw * 600)) -gt $((sh * 800)) ]; then fh=$sh fw=$((sh * 800 / 600)); else fw=$sw fh=$((sw * 600 / 800)); fi
fx0=$(((sw - fw) / 2)) fy0=$(((sh - fh) / 2))
at() { echo "$((fx0 + ($1 * 2 + 1) * fw / 1600)) $((fy0 + ($2 * 2 + 1) * fh / 1200))"; }
play_at_top_speed() {
  xdotool mousemove $(at 62 419) click 1
  sleep 0.3
  xdotool mousemove $(at 316 519) click 1
  sleep 0.3
  xdotool key --delay 2 --repeat 210 p
}
menu_is_up() {
  [ "$(import -display "$game_disp" -window root -crop "1x1+$(at 400 100 | tr ' ' +)" -format '%[pixel:p{0,0}]' info: 2>/dev/null)" = "$want" ]
}
# Looking at the screen grabs all of it, which costs a full-screen X server
# tens of milliseconds: only a drive longer than a shift (SHIFTS=1) looks,
# every five seconds.
drive_at_top_speed() {
  export DISPLAY="$game_disp"
  play_at_top_speed
  (
    n=0
    while kill -0 "$gpid" 2>/dev/null; do
      xdotool key --delay 1 --repeat 2 p
      sleep 0.4
      n=$((n + 1))
      if [ "${SHIFTS:-0}" = 1 ] && [ $((n % 12)) -eq 0 ] && menu_is_up; then
        xdotool mousemove $(at 61 156) click 1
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
# CPU of the game, the baseline, the floor and their X servers over the same
# SECS seconds: prints "GAME GAME_X BASE BASE_X FLOOR FLOOR_X" (per cent of a core).
side_by_side() {
  local p a=() b=()
  for p in "$gpid" "$game_x" "$bpid" "$base_x" "$fpid" "$floor_x"; do a+=("$(ticks "$p")"); done
  sleep "$SECS"
  for p in "$gpid" "$game_x" "$bpid" "$base_x" "$fpid" "$floor_x"; do b+=("$(ticks "$p")"); done
  local out=() i
  for i in 0 1 2 3 4 5; do out+=("$(echo "scale=1; 100 * (${b[$i]} - ${a[$i]}) / $hz / $SECS" | bc)"); done
  echo "${out[*]}"
}
ratio() { echo "scale=2; $1 / $2" | bc; }
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

DISPLAY="$base_disp" "$B/bench/sdl_baseline" "$B/data" 36000 &
bpid=$!
pids+=($bpid)
DISPLAY="$floor_disp" "$B/bench/sdl_baseline" "$B/data" 36000 present &
fpid=$!
pids+=($fpid)

# Time to the first frame: until the screen shows the menu backdrop.
want="$(convert "$B/data/Textures/MainMenu.bmp" -format "%[pixel:p{400,100}]" info:)"
t0=$(date +%s%N)
start_game "$B/kurzovka"
while :; do
  menu_is_up && break
  [ $(( ($(date +%s%N) - t0) / 1000000 )) -gt 5000 ] && { echo "no menu after 5 s"; exit 1; }
done
echo "first frame of the main menu: $(( ($(date +%s%N) - t0) / 1000000 )) ms (upper bound: includes polling the screen)"
sleep 1
read -r g gx b bx f fx <<<"$(side_by_side)"
echo "CPU in the main menu: $g % of a core (X server $gx %); the baseline over the same seconds: $b %; ratio $(ratio "$g" "$b")"

# Driving at top speed: a fresh start each round, the same seconds for all.
rows=()
for round in $(seq "$ROUNDS"); do
  [ "$round" -gt 1 ] && { start_game "$B/kurzovka"; sleep 1.5; }
  drive_at_top_speed
  sleep 1
  read -r g gx b bx f fx <<<"$(side_by_side)"
  echo "driving at top speed, round $round: game $g % (X server $gx %); baseline $b % (X $bx %); floor $f % (X $fx %); game/baseline $(ratio "$g" "$b"), game/floor $(ratio "$g" "$f")"
  rows+=("$g $gx $b $bx $f $fx $(ratio "$g" "$b") $(ratio "$g" "$f")")
  if [ "$round" -eq 1 ]; then
    echo "resident memory: $(awk '/VmRSS/ {print $2 / 1024 " MB"}' "/proc/$gpid/status")"
    import -display "$game_disp" -window root "$B/measure-drive.png" || true
  fi
  stop_game
done
col() { printf '%s\n' "${rows[@]}" | awk -v c="$1" '{print $c}' | median; }
echo "medians over $ROUNDS rounds, $SIZE: game $(col 1) % (X server $(col 2) %), baseline $(col 3) % (X $(col 4) %), floor $(col 5) % (X $(col 6) %); game/baseline $(col 7), game/floor $(col 8)"
kill "$bpid" "$fpid" 2>/dev/null || true

# Frame pacing: the same game built to report its frames, driven at top speed
# for PACE seconds, shift after shift, then closed through the window manager.
# After each drive, one run of the benchmark that composes the same mission
# frame by frame at the game's pace (sleeping until each frame is due, the
# changed rectangles read from another thread as the X server does).
if [ -x "$B/kurzovka-pacing" ] && [ -x "$B/tests/wm_close" ]; then
  game_fr=() bench_fr=()
  for round in $(seq "$PACE_ROUNDS"); do
    start_game "$B/kurzovka-pacing"
    sleep 1.5
    SHIFTS=1 drive_at_top_speed
    sleep "$PACE"
    DISPLAY="$game_disp" "$B/tests/wm_close" Kurzovka
    wait "$gpid" 2>/dev/null || true
    kill "$kp" 2>/dev/null || true
    echo "frame pacing over a ${PACE} s drive at top speed (after the first turn of the menu): $(grep -v '^window' "$work/stderr.txt" | tr '\n' ' ')"
    # "composing a frame: median W us (mean M), of it the thread on the processor: median C us (mean ...)"
    game_fr+=("$(sed -n 's/^composing a frame: median \([0-9]*\) us (mean \([0-9]*\)), .*: median \([0-9]*\) us.*/\1 \2 \3/p' "$work/stderr.txt")")
    [ -x "$B/bench/kz_bench" ] || continue
    line="$("$B/bench/kz_bench" --benchmark_filter='^BM_PlayMission1AtFullThrottleAtTheGamesPace' 2>/dev/null | grep '^BM_')"
    echo "the same in kz_bench: $line"
    bench_fr+=("$(echo "$line" | awk '{for (i = 1; i <= NF; ++i) if ($i ~ /^(median_us|cpu_median_us)=/) { split($i, kv, "="); v[kv[1]] = kv[2] }
                                          printf "%.0f %.0f %.0f\n", v["median_us"], $2, v["cpu_median_us"]}')")
  done
  gcol() { printf '%s\n' "${game_fr[@]}" | awk -v c="$1" '{print $c}' | median; }
  bcol() { printf '%s\n' "${bench_fr[@]}" | awk -v c="$1" '{print $c}' | median; }
  if [ ${#bench_fr[@]} -gt 0 ] && [ -n "$(gcol 1)" ]; then
    echo "composing a frame, medians over $PACE_ROUNDS drives: the game $(gcol 1) us (mean $(gcol 2), on the processor $(gcol 3)); kz_bench at the game's pace $(bcol 1) us (mean $(bcol 2), on the processor $(bcol 3)); game/kz_bench $(ratio "$(gcol 1)" "$(bcol 1)")"
  fi
fi
