#!/usr/bin/env bash
# The real game under Xvfb: it starts, shows the main menu, closes on the
# window manager's request and writes the save file.
set -euo pipefail
GAME="$1" DATA="$2" WMCLOSE="$3"
work="$(mktemp -d)"
trap 'kill "${gpid:-}" "${xpid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$DATA" "$work/data"
printf '5\r\nsecond line\r\n' > "$work/data/Data/Data.dll"

source "$(dirname "$0")/../xvfb.sh"
kz_start_x "$work" 800x600
export SDL_AUDIODRIVER=dummy

(cd "$work/data" && exec "$GAME") &
gpid=$!
for _ in $(seq 100); do xdotool search --name '^Kurzovka$' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 1.5
import -display "$DISPLAY" -window root "$work/shot.png"

# The backdrop of the main menu fills the screen: compare a few of its pixels.
for xy in 400,100 700,300 300,560 600,40; do
  want="$(convert "$DATA/Textures/MainMenu.bmp" -format "%[pixel:p{$xy}]" info:)"
  got="$(convert "$work/shot.png" -format "%[pixel:p{$xy}]" info:)"
  if [ "$want" != "$got" ]; then
    echo "pixel $xy: screen shows $got, the menu backdrop has $want"
    exit 1
  fi
done

"$WMCLOSE" Kurzovka
for _ in $(seq 100); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$gpid" 2>/dev/null; then
  echo "the game did not close on the window manager's request"
  exit 1
fi
wait "$gpid" || { echo "the game exited with status $?"; exit 1; }
gpid=""
# Shutdown rewrote the save file with its first line only.
if [ "$(od -An -c "$work/data/Data/Data.dll" | tr -s ' ')" != " 5 \r \n" ]; then
  echo "save file after closing: $(od -An -c "$work/data/Data/Data.dll")"
  exit 1
fi
echo "smoke test passed"
