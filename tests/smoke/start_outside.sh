#!/usr/bin/env bash
# The command line, and the game started outside its data tree: it finds the
# tree beside the program, or says in one message which folder lacks what,
# exits failing, and ends on SIGTERM while that message is up.
set -euo pipefail
GAME="$1" DATA="$2" VERSION="$3"
work="$(mktemp -d)"
# The waits are upper bounds, generous for a loaded machine and a sanitizer build.
trap 'kill "${gpid:-}" "${xpid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

# --help and --version (the version and the licence) answer on standard
# output; anything else is refused with one line and status 2, before any
# window.
"$GAME" --help | grep -q -- '--data-dir SLOŽKA' || fail "--help lacks --data-dir"
"$GAME" --version >"$work/version"
[ "$(head -n1 "$work/version")" = "kurzovka $VERSION" ] && grep -q '^Licence GPLv3+: GNU GPL verze 3 nebo pozdější' "$work/version" ||
  fail "--version says '$(cat "$work/version")'"
for bad in --bogus extra "--data-dir"; do
  set +e
  DISPLAY= "$GAME" $bad >"$work/out" 2>"$work/err"
  status=$?
  set -e
  [ "$status" = 2 ] || fail "'$bad': status $status"
  [ "$(wc -l <"$work/err")" = 1 ] && [ ! -s "$work/out" ] || fail "'$bad': $(cat "$work/err" "$work/out")"
done

source "$(dirname "$0")/../xvfb.sh"
kz_start_x "$work" 800x600
export SDL_AUDIODRIVER=dummy
windows() { xwininfo -root -tree 2>/dev/null | grep -c '"Kurzovka"' || true; }

# A folder without the tree: one message naming it, then SIGTERM ends the game
# while the message is up, with a failing status and no window left.
mkdir -p "$work/empty"
(cd "$work/empty" && exec "$GAME" --data-dir "$work/empty" 2>"$work/err") &
gpid=$!
for _ in $(seq 300); do [ "$(windows)" -ge 1 ] && break; sleep 0.1; done
[ "$(windows)" = 1 ] || fail "expected one message box, found $(windows) windows"
[ "$(wc -l <"$work/err")" = 1 ] && grep -q "ve složce „$work/empty“ chybí Textures, .*Data\." "$work/err" ||
  fail "the message: $(cat "$work/err")"
kill -TERM "$gpid"
for _ in $(seq 100); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$gpid" 2>/dev/null && fail "SIGTERM did not end the game while its message was up"
set +e
wait "$gpid"
status=$?
set -e
gpid=""
[ "$status" != 0 ] || fail "the game exited 0 without its data"
# The server drops the window once it sees the connection closed.
for _ in $(seq 50); do [ "$(windows)" = 0 ] && break; sleep 0.1; done
[ "$(windows)" = 0 ] || fail "a window was left behind"

# From another folder the game finds the tree beside it, writes its save there
# (the tree is writable) and closes on SIGTERM like on the window's close.
mkdir -p "$work/bin" "$work/elsewhere"
cp "$GAME" "$work/bin/kurzovka"
cp -r "$DATA" "$work/bin/data"
printf '3\r\n' >"$work/bin/data/Data/Data.dll"
(cd "$work/elsewhere" && exec "$work/bin/kurzovka" --windowed) &
gpid=$!
for _ in $(seq 300); do [ "$(windows)" -ge 1 ] && break; sleep 0.1; done
[ "$(windows)" = 1 ] || fail "the game's window did not open from another folder"
sleep 1
kill -TERM "$gpid"
for _ in $(seq 100); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$gpid" 2>/dev/null && fail "SIGTERM did not close the game"
wait "$gpid" || fail "the game exited with status $?"
gpid=""
[ "$(od -An -c "$work/bin/data/Data/Data.dll" | tr -s ' ')" = " 3 \r \n" ] || fail "the save was not rewritten in the tree"
[ -z "$(ls "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from: $(ls "$work/elsewhere")"
echo "start-up outside the tree passed"
