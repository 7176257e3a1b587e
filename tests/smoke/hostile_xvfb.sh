#!/usr/bin/env bash
# The real game where the machine is hostile: a sound the mixer could not
# convert, no display at all, and a screen far larger than the window with no
# window manager to make it full screen. Each case takes a few seconds; the
# waits are generous so that a loaded machine (CI, a sanitizer build) passes.
set -Eeuo pipefail
trap 'echo "hostile_xvfb.sh: line $LINENO failed: $BASH_COMMAND"' ERR
GAME="$(realpath "$1")" DATA="$(realpath "$2")" WMCLOSE="$(realpath "$3")"
work="$(mktemp -d)"
trap 'kill "${gpid:-}" "${xpid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$DATA" "$work/data"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
  echo "$*"
  if [ -s "$work/stderr" ]; then sed 's/^/  game: /' "$work/stderr"; fi
  exit 1
}

source "$(dirname "$0")/../xvfb.sh"
start_x() { kz_start_x "$work" "$1"; }
stop_x() {
  kill "$xpid" 2>/dev/null || true
  wait "$xpid" 2>/dev/null || true
  xpid=""
}
# start_game CASE: starts the game and waits for its window and first frame.
start_game() {
  (cd "$work/data" && exec "$GAME" 2>"$work/stderr") &
  gpid=$!
  wid=""
  for _ in $(seq 300); do
    wid="$(xdotool search --name '^Kurzovka$' 2>/dev/null | head -1 || true)"
    [ -n "$wid" ] && break
    kill -0 "$gpid" 2>/dev/null || fail "$1: the game ended before its window appeared"
    sleep 0.1
  done
  [ -n "$wid" ] || fail "$1: no window after 30 s"
  eval "$(xdotool getwindowgeometry --shell "$wid")" # X, Y, WIDTH, HEIGHT
  sleep 1
}
# click X Y: in the window's own pixels.
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
# gone CASE: waits up to 30 s for the game to end; fails unless it exits 0.
gone() {
  for _ in $(seq 300); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$gpid" 2>/dev/null; then fail "$1: the game did not close"; fi
  local status=0
  wait "$gpid" || status=$?
  gpid=""
  [ "$status" -eq 0 ] || fail "$1: the game exited with status $status"
}
# pixel X Y: the screen's colour there, in the window's own pixels.
pixel() {
  import -display "$DISPLAY" -window root "$work/shot.png"
  convert "$work/shot.png" -format "%[pixel:p{$(($1 + X)),$(($2 + Y))}]" info:
}
backdrop() { convert "$DATA/Textures/MainMenu.bmp" -format "%[pixel:p{$1,$2}]" info:; }

# A well-formed wave at 1 Hz, 8-bit mono: the mixer's conversion to 44.1 kHz
# would overflow its buffer. The button's click must stay silent, nothing more.
le() { # le VALUE BYTES: little-endian binary
  for ((i = 0; i < $2; ++i)); do printf "\\x$(printf %02x $((($1 >> (8 * i)) & 255)))"; done
}
{
  printf 'RIFF'; le $((4 + 24 + 8 + 24348)) 4; printf 'WAVEfmt '; le 16 4
  le 1 2; le 1 2; le 1 4; le 1 4; le 1 2; le 8 2 # PCM, mono, 1 Hz, 1 byte a second, 8 bits
  printf 'data'; le 24348 4; head -c 24348 /dev/zero | tr '\0' '\200'
} >"$work/data/Zvuky/Tlacitko.wav"
start_x 800x600
start_game "a 1 Hz sound"
click $((24 + 38)) $((400 + 19)) # "Play" plays the click
sleep 1
kill -0 "$gpid" 2>/dev/null || fail "a 1 Hz sound: the game died when it was played"
"$WMCLOSE" Kurzovka
gone "a 1 Hz sound"
cp "$DATA/Zvuky/Tlacitko.wav" "$work/data/Zvuky/Tlacitko.wav"
stop_x

# Full screen on a 1920 x 1080 screen with no window manager to grow the
# window: the scene is laid out for the window as it really is, so the menu's
# backdrop is where the player sees it and "Exit" can be clicked.
start_x 1920x1080
start_game "full screen without a window manager"
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || echo "(the window is ${WIDTH}x$HEIGHT: a window manager may be running)"
for xy in 400,100 700,300 300,560; do
  want="$(backdrop "${xy%,*}" "${xy#*,}")"
  for _ in $(seq 20); do # the first frame may be late on a loaded machine
    got="$(pixel "$((${xy%,*} * WIDTH / 800))" "$((${xy#*,} * HEIGHT / 600))")"
    [ "$want" = "$got" ] && break
    sleep 0.5
  done
  [ "$want" = "$got" ] || fail "full screen without a window manager: pixel $xy shows $got, the backdrop has $want"
done
click $(((24 + 34) * WIDTH / 800)) $(((496 + 19) * HEIGHT / 600)) # "Exit" is within reach
gone "full screen without a window manager: Exit"
stop_x

# No display at all: a message and a failing exit at once, not a game running
# unseen for ever.
unset DISPLAY
start=$(date +%s%N)
status=0
(cd "$work/data" && timeout 60 "$GAME" 2>"$work/stderr") || status=$?
took=$((($(date +%s%N) - start) / 1000000))
[ "$status" -ne 0 ] || fail "no display: the game exited with status 0"
[ "$status" -ne 124 ] || fail "no display: the game was still running after 60 s"
grep -q "display" "$work/stderr" || fail "no display: nothing on standard error says so"
[ "$took" -lt 15000 ] || fail "no display: the game took $took ms to give up"
echo "hostile machine cases passed"
