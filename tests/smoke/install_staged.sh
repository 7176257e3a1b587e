#!/usr/bin/env bash
# The Debian packages of this build: cpack twice gives the same bytes; both
# packages unpacked into a staging root hold every file in its Debian place,
# the desktop entry, the metainfo and the manual pages are valid, the program
# is stripped and its debug symbols are where gdb looks; then the installed
# game, started from / by an ordinary user under Xvfb, keeps the player's files
# in the XDG folders and writes nothing into its installed tree.
set -euo pipefail
BUILD="$1"
work="$(mktemp -d)"
trap 'kill "${gpid:-}" "${xpid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
# The ordinary user may read what it is given here.
chmod 755 "$work"

# Two packagings of one build are byte for byte the same.
for run in 1 2; do
  (cd "$work" && cpack --config "$BUILD/CPackConfig.cmake" -B "$work/pkg$run" >"$work/cpack.log" 2>&1) ||
    fail "cpack: $(cat "$work/cpack.log")"
done
game="$(ls "$work"/pkg1/kurzovka_*.deb)" data="$(ls "$work"/pkg1/kurzovka-data_*_all.deb)"
dbg="$(ls "$work"/pkg1/kurzovka-dbg_*.deb)"
for deb in "$game" "$data" "$dbg"; do
  cmp "$deb" "$work/pkg2/$(basename "$deb")" || fail "two cpack runs made different $(basename "$deb")"
done
version="$(dpkg-deb -f "$game" Version)"

# The game depends on its data of the same version and on the libraries it
# links; the data is the same on every architecture.
depends="$(dpkg-deb -f "$game" Depends)"
[[ "$depends" == *"kurzovka-data (= $version)"* && "$depends" == *libsdl2-2.0* ]] || fail "Depends: $depends"
[ "$(dpkg-deb -f "$data" Architecture)" = all ] || fail "kurzovka-data is not Architecture: all"
[ -z "$(dpkg-deb -f "$data" Depends)" ] || fail "kurzovka-data depends on $(dpkg-deb -f "$data" Depends)"
for deb in "$game" "$data"; do
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "$deb: section $(dpkg-deb -f "$deb" Section)"
  [ -n "$(dpkg-deb -f "$deb" Homepage)" ] && [ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 5 ] ||
    fail "$deb: no homepage or no extended description"
done

dpkg-deb -x "$game" "$work/root"
dpkg-deb -x "$data" "$work/root"
root="$work/root/usr"
id=cz.kurzovka.kurzovka
for f in games/kurzovka share/games/kurzovka/Textures/PanelHorni.bmp share/games/kurzovka/Data/Data.dll \
  share/games/kurzovka/screenshots/kurzovka-1.png share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/man/man6/kurzovka.6.gz share/man/cs/man6/kurzovka.6.gz share/icons/hicolor/48x48/apps/$id.png \
  share/icons/hicolor/128x128/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
  share/icons/hicolor/scalable/apps/$id.svg share/doc/kurzovka/copyright share/doc/kurzovka-data/copyright \
  share/doc/kurzovka/changelog.gz; do
  [ -s "$root/$f" ] || fail "not installed: $f"
done
[ ! -e "$root/bin" ] && [ ! -e "$root/share/kurzovka" ] || fail "a file outside the games folders: $(ls "$root")"
for px in 48 128 256; do
  [ "$(identify -format '%wx%h' "$root/share/icons/hicolor/${px}x${px}/apps/$id.png")" = "${px}x${px}" ] ||
    fail "the ${px} px icon has the wrong size"
done
[ -z "$(find "$root/share/games/kurzovka" -name '*.tmp' -o -name kurzovka.conf)" ] || fail "a player file was installed"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$root/share/doc/kurzovka/copyright" &&
  grep -q '^License: GPL-3+' "$root/share/doc/kurzovka/copyright" || fail "the copyright file names no licence"

desktop-file-validate "$root/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$root/share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 &&
  ! grep -q '^[EWIP]:' "$work/as.log" || fail "appstreamcli validate --pedantic: $(cat "$work/as.log")"
# Every screenshot the metainfo names is shipped, under the same name.
shots="$(grep -o 'screenshots/kurzovka-[0-9]*\.png' "$root/share/metainfo/$id.metainfo.xml")"
[ -n "$shots" ] || fail "the metainfo names no screenshot"
for s in $shots; do
  [ "$(identify -format '%wx%h' "$root/share/games/kurzovka/$s")" = 800x600 ] || fail "screenshot $s is not shipped"
done
# The manual pages format without a warning, the Czech one in Czech.
for page in man6 cs/man6; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/share/man/$page/kurzovka.6.gz" >"$work/man.txt" \
    2>"$work/man.err" || fail "$page/kurzovka.6 does not format"
  [ ! -s "$work/man.err" ] || fail "$page/kurzovka.6: $(cat "$work/man.err")"
done
grep -q 'POUŽITÍ' "$work/man.txt" || fail "the Czech manual page is not the Czech one"

# The program is stripped; its symbols are in kurzovka-dbg under its build id.
readelf -S "$root/games/kurzovka" >"$work/sections"
! grep -q '\.symtab' "$work/sections" || fail "the packaged program is not stripped"
buildid="$(readelf -n "$root/games/kurzovka" | sed -n 's/.*Build ID: //p')"
dpkg-deb -c "$dbg" >"$work/dbg.list"
grep -q " ./usr/lib/debug/.build-id/${buildid:0:2}/${buildid:2}.debug$" "$work/dbg.list" ||
  fail "kurzovka-dbg lacks the symbols of build id $buildid"

# The installed game started from /, by an ordinary user when the test runs
# as root, with settings of their own (a window) and no save yet.
home="$work/home"
mkdir -p "$home/.config/kurzovka"
printf 'fullscreen=0\n' >"$home/.config/kurzovka/kurzovka.conf"
as_player=()
if [ "$(id -u)" = 0 ]; then
  chown -R nobody:nogroup "$home"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  # The sanitizers' suppressions, where that user may read them.
  if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]*) ]]; then
    cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
    chmod 644 "$work/lsan.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/lsan.supp}"
  fi
fi
touch "$work/before"
source "$(dirname "$0")/../xvfb.sh"
kz_start_x "$work" 1024x768
export SDL_AUDIODRIVER=dummy
(cd / && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" "${as_player[@]}" "$root/games/kurzovka") &
gpid=$!
for _ in $(seq 100); do xwininfo -root -tree | grep -q '"Kurzovka"' && break; sleep 0.1; done
sleep 1
size="$(xwininfo -root -tree | grep '"Kurzovka"' | grep -o '[0-9]*x[0-9]*+' | head -1)"
[ "$size" = "800x600+" ] || fail "the kept window mode was not used: $size"
kill -TERM "$gpid"
for _ in $(seq 50); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
wait "$gpid" || fail "the installed game exited with status $?"
gpid=""
save="$home/.local/share/kurzovka/Data.dll"
[ -f "$save" ] || fail "no save in the XDG data folder"
[ "$(head -n1 "$save")" = "$(head -n1 "$root/share/games/kurzovka/Data/Data.dll")" ] ||
  fail "the first run did not start from the shipped save"
[ -z "$(find "$root" -newer "$work/before")" ] || fail "the game wrote into its installed tree: $(find "$root" -newer "$work/before")"
echo "staged installation passed"
