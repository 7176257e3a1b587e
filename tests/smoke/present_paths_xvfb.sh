#!/usr/bin/env bash
# The two ways a frame reaches the screen, each forced in turn, in full screen
# at 1920 x 1080 under Xvfb with a window manager: the main menu, then the
# menu with the pointer over "Play" (a change of part of the frame), must
# be on screen exactly as the headless runner composes them, scaled to
# 1440 x 1080 by the nearest pixel with black bars at the sides. Xvfb has no
# graphics card: left to itself the game must scale in the processor.
# usage: present_paths_xvfb.sh GAME DATA-TREE RUNNER
set -euo pipefail
GAME="$1" DATA="$2" SIM="$3"
work="$(mktemp -d)"
gpid="" wpid=""
trap 'kill $gpid $wpid ${xpid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/../xvfb.sh"
kz_start_x "$work" 1920x1080
export SDL_AUDIODRIVER=dummy
openbox >/dev/null 2>&1 &
wpid=$!
cp -r "$DATA" "$work/data"
cp -r "$DATA" "$work/sim"

# ImageMagick's -sample takes the source pixel under each output pixel's centre.
(cd "$work/sim" && "$SIM" --seed 1 >/dev/null) <<<"shot $work/menu.png
moveat 62 419
shot $work/hover.png"
for s in menu hover; do
  convert "$work/$s.png" -sample 1440x1080! -background black -gravity center -extent 1920x1080 "$work/want-$s.png"
done

differs() {  # differs WANT: pixels of the screen that differ from it
  import -window root "$work/screen.png"
  compare -metric AE "$work/screen.png" "$1" null: 2>&1 || true
}
comes_to() {  # comes_to WANT WHAT PATH: within 10 s the screen shows WANT
  local d
  for _ in $(seq 50); do
    d="$(differs "$1")"
    [ "$d" = 0 ] && return 0
    sleep 0.2
  done
  cp "$work/screen.png" "/tmp/present-$3-$2.png" 2>/dev/null || true
  echo "$3: $2: $d pixels differ from the nearest-pixel scaling of the runner's frame (screen in /tmp/present-$3-$2.png)"
  exit 1
}

run() {  # run PATH: the game with KURZOVKA_RENDERER=PATH (empty: its own choice)
  (cd "$work/data" && KURZOVKA_RENDERER="$1" exec "$GAME" --fullscreen) 2>"$work/stderr-$1.txt" &
  gpid=$!
  for _ in $(seq 100); do xdotool search --name '^Kurzovka$' >/dev/null 2>&1 && break; sleep 0.1; done
}
stop() {
  kill "$gpid" 2>/dev/null || true
  wait "$gpid" 2>/dev/null || true
  gpid=""
}

for path in software gpu; do
  run "$path"
  said="$(grep '^video:' "$work/stderr-$path.txt" || true)"
  case "$path:$said" in
    software:*"by the processor"*) ;;
    gpu:*"through the graphics card"*) ;;
    *) echo "$path: the game said \"$said\""; exit 1 ;;
  esac
  comes_to "$work/want-menu.png" "the main menu" "$path"
  # From elsewhere: a pointer left there by the run before moves no more.
  xdotool mousemove 5 5 sleep 0.2 mousemove $((240 + 62 * 9 / 5 + 1)) $((419 * 9 / 5 + 1))
  comes_to "$work/want-hover.png" "the pointer over Play" "$path"
  stop
done

run ""
said="$(grep '^video:' "$work/stderr-.txt" || true)"
stop
case "$said" in
  *"by the processor"*) ;;
  *) echo "left to itself on Xvfb the game said \"$said\""; exit 1 ;;
esac
echo "both ways of presenting passed"
