#!/usr/bin/env bash
# The real game as an ordinary user whose progress cannot be kept: a home in
# which the player's folder cannot be made, then a save that cannot be read.
# Each time the game says so once at start-up, in Czech with the reason, and
# leaves the save it could not read as it was.
set -Eeuo pipefail
trap 'echo "unkept_files.sh: line $LINENO failed: $BASH_COMMAND"' ERR
GAME="$(realpath "$1")" DATA="$(realpath "$2")"
work="$(mktemp -d)"
trap 'kill "${gpid:-}" "${xpid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
chmod 755 "$work"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY XDG_DATA_HOME XDG_CONFIG_HOME

fail() {
  echo "$*"
  if [ -s "$work/stderr" ]; then sed 's/^/  game: /' "$work/stderr"; fi
  exit 1
}

# The game and a data tree the player cannot write, as an installation is.
mkdir -p "$work/bin"
cp "$GAME" "$work/bin/kurzovka"
cp -r "$DATA" "$work/data"
chmod -R a+rX,go-w "$work"
# As root the checks would pass by privilege: the game runs as "nobody".
player=()
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || fail "setpriv is missing: cannot run as an ordinary user"
  player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

source "$(dirname "$0")/../xvfb.sh"
kz_start_x "$work" 1024x768
chmod 755 "$work" # the X server's display file lies there
windows() { xwininfo -root -tree 2>/dev/null | grep -c '"Kurzovka"' || true; }

# run CASE EXPECTED...: starts the game with HOME=$home; each expected
# message comes up in a box of its own, said once on standard error too, and
# Return dismisses it; then the main menu is up and SIGTERM ends the game.
run() {
  local name="$1"
  shift
  (cd "$work/data" && HOME="$home" exec "${player[@]}" "$work/bin/kurzovka" --windowed 2>"$work/stderr") &
  gpid=$!
  local n=0
  for expected in "$@"; do
    n=$((n + 1))
    for _ in $(seq 300); do grep -qF -- "$expected" "$work/stderr" && [ "$(windows)" -ge 2 ] && break; sleep 0.1; done
    grep -qF -- "$expected" "$work/stderr" || fail "$name: not said: $expected"
    [ "$(windows)" -ge 2 ] || fail "$name: no message box for: $expected"
    sleep 0.3
    import -display "$DISPLAY" -window root "$work/$name-$n.png"
    # No window manager gives the box the focus: it is given here.
    box="$(xwininfo -root -tree | awk '/"Kurzovka": \(\)/ { print $1; exit }')"
    xdotool windowfocus --sync "$box" key Return
  done
  sleep 1
  [ "$(windows)" = 1 ] || fail "$name: $(windows) windows after the messages"
  # Besides the one line on how frames reach the screen.
  [ "$(grep -v '^video: ' "$work/stderr" | grep -c .)" = "$#" ] || fail "$name: more was said than expected"
  kill -TERM "$gpid"
  for _ in $(seq 100); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$gpid" 2>/dev/null && fail "$name: SIGTERM did not end the game"
  wait "$gpid" || true
  gpid=""
  [ -z "${KZ_SHOTS:-}" ] || cp "$work/$name"-*.png "$KZ_SHOTS/"
}

# A home in which the game cannot make its folder.
home="$work/home"
mkdir -p "$home"
run unwritable-home \
  "Kurzovka: Do složek „$home/.local/share/kurzovka“ a „$home/.config/kurzovka“ nejde zapisovat (složka neexistuje a nejde vytvořit): postup, rekordy ani nastavení se v této hře neuloží."

# A save the player may not read, in a folder the game may write.
home="$work/reader"
mkdir -p "$home/.local/share/kurzovka" "$home/.config/kurzovka"
printf '5\r\n' >"$home/.local/share/kurzovka/Data.dll"
chmod 000 "$home/.local/share/kurzovka/Data.dll"
[ "$(id -u)" = 0 ] && chown -R 65534:65534 "$home" && chown root:root "$home/.local/share/kurzovka/Data.dll"
run unreadable-save \
  "Kurzovka: Cannot open file $home/.local/share/kurzovka/Data.dll" \
  "Kurzovka: Uloženou hru „$home/.local/share/kurzovka/Data.dll“ nejde přečíst (chybí k tomu právo): soubor zůstane, jak je, a postup z této hry se neuloží."
chmod 600 "$home/.local/share/kurzovka/Data.dll"
[ "$(od -An -c "$home/.local/share/kurzovka/Data.dll" | tr -s ' ')" = " 5 \r \n" ] || fail "the unreadable save was changed"
echo "unkept player files passed"
