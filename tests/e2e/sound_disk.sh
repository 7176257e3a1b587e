#!/usr/bin/env bash
# What the player hears, captured: the real game under Xvfb with SDL's disk
# audio driver writing the mixed output to a file while a stretch of shift 1 is
# driven (the first stop announced, idle, up to speed, braked to a stand, back
# to the menu). Measured with sox: the menu is silent, the engine is heard all
# through the drive and louder at speed, the announcement is well above the
# engine while it speaks, and nothing reaches full scale.
#
# usage: sound_disk.sh GAME DATA-TREE
set -euo pipefail
GAME="$1" DATA="$2"

work="$(mktemp -d)"
gpid="" xpid=""
cleanup() {
  if [ -n "$gpid" ]; then kill "$gpid" 2>/dev/null || true; fi
  if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$DATA" "$work/data"
printf '1\r\n' >"$work/data/Data/Data.dll"

ms() {
  local t=${EPOCHREALTIME/./}
  echo $((t / 1000))
}
fail() {
  echo "FAILED: $*"
  exit 1
}

source "$(dirname "$0")/../xvfb.sh"
kz_start_x "$work" 800x600
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"

(cd "$work/data" && exec "$GAME" 2>/dev/null) &
gpid=$!
for _ in $(seq 3000); do [ -e "$work/out.raw" ] && break; sleep 0.01; done
[ -e "$work/out.raw" ] || fail "the game wrote no sound"
origin=$(ms)
at() { echo "$(($(ms) - origin))"; }
for _ in $(seq 600); do xdotool search --name '^Kurzovka$' >/dev/null 2>&1 && break; sleep 0.05; done
sleep 1.5

xdotool mousemove 62 419 click 1 # "Play"
sleep 0.6
xdotool mousemove 316 519 click 1 # "OK": the shift starts, Zdiby is announced
start=$(at)
sleep 6
xdotool key --delay 8 $(printf 'p %.0s' $(seq 160)) # 80 km/h, the limit
fast=$(at)
sleep 3
xdotool key --delay 8 $(printf 'b %.0s' $(seq 60)) # to a stand
stand=$(at)
sleep 3
xdotool mousemove $((728 + 32)) $((28 + 11)) click 1 # MENU
menu=$(at)
sleep 1.5
kill "$gpid" 2>/dev/null || fail "the game ended before the drive was over"
wait "$gpid" 2>/dev/null || true
gpid=""

# rms FROM-MS LENGTH-MS, peak FROM-MS LENGTH-MS: dBFS of the left channel.
seconds() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }
stat() {
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/out.raw" -n remix 1 trim "$(seconds "$2")" "$(seconds "$3")" stats \
    2>&1 | awk -v k="$1" '$0 ~ k {print $(NF)}'
}
rms() { stat 'RMS lev dB' "$1" "$2"; }
peak() { stat 'Pk lev dB' "$1" "$2"; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a != "-inf" && (b == "-inf" || a > b)) }'; }

# The file is no clock (the driver writes as fast as it is let, and falls
# behind on a busy machine), so the moments are found in the sound itself: in
# 10 ms blocks, the click of "Play" in the silent menu, the start of the shift
# after a silent gap, and the end of all sound when MENU ends the drive.
sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/out.raw" -t dat - remix 1 |
  awk '!/^;/ { b = int($1 * 100); v = $2 < 0 ? -$2 : $2; if (b != last) { if (last != "") print last * 10, m; m = 0; last = b }
               if (v > m) m = v } END { print last * 10, m }' >"$work/blocks"
# Runs of sound (above -70 dBFS) as FROM TO in ms.
awk '{ loud = $2 > 0.0003 } loud && !on { from = $1; on = 1 } !loud && on { print from, $1; on = 0 }
     END { if (on) print from, $1 + 10 }' "$work/blocks" >"$work/runs"
fileEnd=$(tail -n1 "$work/blocks" | awk '{ print $1 + 10 }')
read -r clickFrom clickTo < <(head -n1 "$work/runs")
read -r onset _ < <(awk -v after="$clickTo" '$1 >= after + 200 { print; exit }' "$work/runs")
soundEnd=$(tail -n1 "$work/runs" | awk '{ print $2 }')
[ -n "$clickFrom" ] && ((clickTo - clickFrom <= 200)) || fail "the menu is not silent around the click of Play: $(head -n3 "$work/runs")"
[ -n "$onset" ] || fail "no silent gap between the click of Play and the shift: $(head -n3 "$work/runs")"
((fileEnd - soundEnd >= 800)) || fail "sound goes on in the menu after the drive (until $soundEnd of $fileEnd ms)"
# A moment of the drive by the clock, placed in the file.
inFile() { echo $((onset + ($1 - start) * (soundEnd - onset) / (menu - start))); }

# The voice follows the chime from about 1 s to 3 s after the start: its
# median quarter second (the pauses between its words count as the engine's).
voiceWindows() { for ((t = onset + 1000; t < onset + 3000; t += 250)); do rms "$t" 250; done; }
voice=$(voiceWindows | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
idle=$(rms $((onset + 4800)) 1000)
atSpeed=$(rms $(($(inFile "$fast") + 1000)) 1500)
whole=$(peak 0 "$fileEnd")
printf 'announcement %s dB, idle %s dB, at 80 km/h %s dB, peak %s dB\n' "$voice" "$idle" "$atSpeed" "$whole"

above "$voice" "$(awk -v i="$idle" 'BEGIN { print i + 10 }')" ||
  fail "the announcement ($voice dB) is not 10 dB above the engine ($idle dB)"
above "$atSpeed" "$(awk -v i="$idle" 'BEGIN { print i + 2 }')" ||
  fail "the engine at speed ($atSpeed dB) is not louder than at idle ($idle dB)"
above -0.5 "$whole" || fail "the mix reaches full scale: $whole dB"
# The engine is heard in every half second of the drive.
for ((t = onset + 300; t + 500 <= soundEnd - 300; t += 500)); do
  level=$(rms "$t" 500)
  above "$level" -60 || fail "the engine is not heard at $t ms: $level dB"
done
echo "sound test passed"
