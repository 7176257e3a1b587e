#!/usr/bin/env bash
# cmake --install into a staging root: every file in its standard place, the
# desktop entry and the metainfo valid, the Debian package made; then the
# installed game started from another folder under Xvfb keeps the player's
# files in the XDG folders and never writes into its installed tree.
set -euo pipefail
BUILD="$1"
work="$(mktemp -d)"
trap 'kill "${gpid:-}" "${xpid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

DESTDIR="$work/root" cmake --install "$BUILD" --prefix /usr >/dev/null
root="$work/root/usr"
id=cz.kurzovka.Kurzovka
for f in bin/kurzovka share/kurzovka/Textures/PanelHorni.bmp share/kurzovka/Data/Data.dll \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man6/kurzovka.6 \
  share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
  share/icons/hicolor/256x256/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg; do
  [ -s "$root/$f" ] || fail "not installed: $f"
done
for px in 48 128 256; do
  [ "$(identify -format '%wx%h' "$root/share/icons/hicolor/${px}x${px}/apps/$id.png")" = "${px}x${px}" ] ||
    fail "the ${px} px icon has the wrong size"
done
[ -z "$(find "$root/share/kurzovka" -name '*.tmp' -o -name kurzovka.conf)" ] || fail "a player file was installed"
desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >"$work/as.log" ||
  fail "appstreamcli validate: $(cat "$work/as.log")"
man -l "$root/share/man/man6/kurzovka.6" >/dev/null 2>&1 || fail "the manual page does not format"

# The package holds the same files under /usr.
(cd "$work" && cpack --config "$BUILD/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1) ||
  fail "cpack: $(cat "$work/cpack.log")"
deb="$(ls "$work"/pkg/kurzovka_*.deb)"
dpkg-deb -c "$deb" >"$work/deb.list"
grep -q ' ./usr/bin/kurzovka$' "$work/deb.list" || fail "the package lacks usr/bin/kurzovka"
grep -q " ./usr/share/applications/$id.desktop$" "$work/deb.list" || fail "the package lacks the desktop entry"
dpkg-deb -f "$deb" Depends | grep -q libsdl2-2.0 || fail "the package does not depend on SDL2: $(dpkg-deb -f "$deb" Depends)"

# The installed game from another folder, as a player with settings of
# their own (a window) and no save yet.
mkdir -p "$work/home/.config/kurzovka" "$work/elsewhere"
printf 'fullscreen=0\n' >"$work/home/.config/kurzovka/kurzovka.conf"
touch "$work/before"
source "$(dirname "$0")/../xvfb.sh"
kz_start_x "$work" 1024x768
export SDL_AUDIODRIVER=dummy
(cd "$work/elsewhere" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" "$root/bin/kurzovka") &
gpid=$!
for _ in $(seq 100); do xwininfo -root -tree | grep -q '"Kurzovka"' && break; sleep 0.1; done
sleep 1
size="$(xwininfo -root -tree | grep '"Kurzovka"' | grep -o '[0-9]*x[0-9]*+' | head -1)"
[ "$size" = "800x600+" ] || fail "the kept window mode was not used: $size"
kill -TERM "$gpid"
for _ in $(seq 50); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
wait "$gpid" || fail "the installed game exited with status $?"
gpid=""
save="$work/home/.local/share/kurzovka/Data.dll"
[ -f "$save" ] || fail "no save in the XDG data folder"
[ "$(head -n1 "$save")" = "$(head -n1 "$root/share/kurzovka/Data/Data.dll")" ] || fail "the first run did not start from the shipped save"
[ -z "$(find "$root" -newer "$work/before")" ] || fail "the game wrote into its installed tree: $(find "$root" -newer "$work/before")"
[ -z "$(ls "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from"
echo "staged installation passed"
