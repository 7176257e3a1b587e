#!/usr/bin/env bash
# The real game played as a new player plays it, under Xvfb, pressing only
# what the screen offers: "Play" and "OK" with the mouse, mission 1 driven with
# the keys P, B and D that its description names, below the limits and never
# into a junction on the stop aspect, the doors worked at every stop, the
# report's "Pokračovat ▶ další směna", then "Play", the now open Level 2 and
# "OK" into shift 2, MENU, "Exit", and a second start that finds Level 2 open.
# The drive the game kept is replayed headless to the same report, and a drive
# the runner recorded is watched in the game to the same last frame.
#
# The game cannot be asked for its variables, so the driver watches the screen:
# the stop's name plate (a navy label) tells where the stop is, the counters of
# the lower dashboard tell when the passengers are done, and the blinking colon
# of the shift clock tells the phase of the half-second tick that also runs the
# traffic lights. Between stops the distance is reckoned from the throttle.
# What each screen must show is composed by the headless runner from the same
# data tree and compared pixel for pixel.
#
# usage: play_mission1.sh GAME DATA-TREE RUNNER XPROBE SHOT-DIR
set -euo pipefail
GAME="$1" DATA="$2" SIM="$3" XPROBE="$4" SHOTS="$5"

work="$(mktemp -d)"
gpid="" xpid=""
cleanup() {
  [ -n "$gpid" ] && kill "$gpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$SHOTS"
rm -f "$SHOTS"/*.png

ms() {
  local t=${EPOCHREALTIME/./}
  echo $((t / 1000))
}
started=$(ms)
log() { printf '%6.1f s  %s\n' "$(($(ms) - started))e-3" "$*"; }
shot() { import -window root "$1"; }
fail() {
  log "FAILED: $*"
  [ -n "$xpid" ] && shot "$SHOTS/failure.png" 2>/dev/null && log "the screen is in $SHOTS/failure.png"
  exit 1
}
probe() { "$XPROBE" "$@"; }
keys() { # keys LETTER COUNT
  local n=$2 list=() i
  ((n > 0)) || return 0
  for ((i = 0; i < n; i++)); do list+=("$1"); done
  xdotool key --delay 1 "${list[@]}"
}
click() { xdotool mousemove "$1" "$2" click 1; }

# ----- the data tree: a scratch copy on save text "1" ---------------------------
cp -r "$DATA" "$work/data"
printf '1\r\n' >"$work/data/Data/Data.dll"

# ----- what each screen must show, composed by the headless runner --------------
reference() { # reference SAVE-TEXT SCRIPT: runs the runner on a copy of the tree
  rm -rf "$work/sim"
  cp -r "$work/data" "$work/sim"
  printf '%s\r\n' "$1" >"$work/sim/Data/Data.dll"
  (cd "$work/sim" && "$SIM" --seed 1 <<<"$2" >/dev/null 2>>"$work/sim.log") ||
    fail "the headless runner failed: $(cat "$work/sim.log")"
}
reference 1 "shot $work/menu.png
move Label2
click Label2
shot $work/camp1.png
click Button1
shot $work/drive.png
set labInformace.caption SMĚR: Klutovely
shot $work/open.png
set Vyhodnoceni.visible 1
set panVykaz.visible 1
shot $work/eval.png
set MainMenu.visible 1
set panPoznamka.visible 1
shot $work/warn.png"
for f in menu camp1 drive open eval warn; do convert "$work/$f.png" "$work/$f.ppm"; done

# Pixels of the screen that differ from the reference in a rectangle.
differs() { probe same "$1" "$2" "$3" "$4" "$work/$5.ppm"; }
# A rectangle must come to be as the reference shows it (the game draws a new
# frame within a refresh or two; a loaded machine may take longer).
expect_region() { # NAME X Y W H REF
  local d
  for _ in $(seq 50); do
    d=$(differs "$2" "$3" "$4" "$5" "$6")
    ((d == 0)) && return 0
    sleep 0.1
  done
  fail "$1: $d pixels of $4x$5+$2+$3 differ from what the game composes headless ($work/$6.png)"
}
# The same for the whole screen, which is then kept as a screenshot.
expect_frame() { # REF WHAT SHOT
  expect_region "$2" 0 0 800 600 "$1"
  shot "$3"
}

# Opaque pixels of a picture file drawn with its top-left corner at OX, OY,
# compared inside the window rectangle CX CY CW CH; see-through pixels (the
# colour of the bottom-left pixel) are skipped unless the picture is a JPEG.
# Prints "compared mismatched".
picture_on_screen() { # SHOT FILE OX OY CX CY CW CH TOLERANCE
  local shotf="$1" file="$2" ox=$3 oy=$4 cx=$5 cy=$6 cw=$7 ch=$8 tol=$9
  local w h
  read -r w h < <(identify -format '%w %h\n' "$file" | head -n1)
  # Clip the rectangle to the picture.
  local x0=$((cx > ox ? cx : ox)) y0=$((cy > oy ? cy : oy))
  local x1=$((cx + cw < ox + w ? cx + cw : ox + w)) y1=$((cy + ch < oy + h ? cy + ch : oy + h))
  if ((x1 <= x0 || y1 <= y0)); then
    echo "0 0"
    return
  fi
  local key="none"
  case "$file" in *.bmp) key=$(convert "$file" -format "%[hex:p{0,$((h - 1))}]" info: | cut -c1-6) ;; esac
  paste -d' ' \
    <(convert "$file" -crop "$((x1 - x0))x$((y1 - y0))+$((x0 - ox))+$((y0 - oy))" +repage -depth 8 txt:- | tail -n +2) \
    <(convert "$shotf" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -depth 8 txt:- | tail -n +2) |
    awk -v key="$key" -v tol="$tol" '
      function rgb(s, c) { gsub(/[^0-9,]/, "", s); split(s, c, ",") }
      {
        # "x,y: (r,g,b)  #RRGGBB  srgb(...)" for the picture, then for the screen
        hexp = $3; sub(/^#/, "", hexp); if (substr(hexp, 1, 6) == key) next
        rgb($2, p); rgb($6, q); n++
        for (i = 1; i <= 3; i++) { d = p[i] - q[i]; if (d < 0) d = -d; if (d > tol) { bad++; break } }
      }
      END { printf "%d %d\n", n, bad }'
}
# The same on the live screen, kept as the screenshot SHOT; a few tries, for
# pictures that the game is still bringing up.
expect_picture() { # WHAT SHOT FILE OX OY CX CY CW CH [TOLERANCE]
  local n bad
  for _ in $(seq 10); do
    shot "$2"
    read -r n bad < <(picture_on_screen "$2" "$3" "$4" "$5" "$6" "$7" "$8" "$9" "${10:-0}")
    ((n > 0)) || fail "$1: no pixel of $3 lies in the rectangle checked"
    ((bad * 100 <= n)) && return 0
    sleep 0.3
  done
  fail "$1: $bad of $n pixels of $3 are not on the screen"
}

# ----- the first start ----------------------------------------------------------
source "$(dirname "$0")/../xvfb.sh"
kz_start_x "$work" 800x600
export SDL_AUDIODRIVER=dummy

start_game() {
  (cd "$work/data" && exec "$GAME") 2>>"$work/game.log" &
  gpid=$!
  for _ in $(seq 400); do xdotool search --name '^Kurzovka$' >/dev/null 2>&1 && break; sleep 0.05; done
  T0=$(ms)  # the window exists: the game's timers start within a few tenths of a second
  for _ in $(seq 200); do [ "$(differs 24 496 69 38 menu)" -eq 0 ] && break; sleep 0.05; done
  sleep 0.5
}
quit_by_exit() {
  click $((24 + 34)) $((496 + 19)) # "Exit"
  for _ in $(seq 200); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$gpid" 2>/dev/null && fail "the game did not end on Exit"
  wait "$gpid" || fail "the game ended with status $?: $(cat "$work/game.log")"
  gpid=""
  # Every error the game reports to the player also goes to standard error.
  if grep -q '^Kurzovka:' "$work/game.log"; then fail "the game reported: $(grep '^Kurzovka:' "$work/game.log")"; fi
}

start_game
log "the game is up"
expect_frame menu "the main menu" "$SHOTS/1-menu.png"

click $((24 + 38)) $((400 + 19)) # "Play"
expect_frame camp1 "the campaign screen on save text 1" "$SHOTS/2-campaign.png"
# The campaign screen shows the mission picture (imgKampan at window 260, 160),
# where no control covers it.
expect_picture "the mission picture" "$SHOTS/2-campaign.png" "$work/data/Textures/Mise/001.jpg" 260 160 490 210 270 60 3
# Level 2 is dimmed: its colours are not those of the enabled Level 1.
foreign_colours() { # SHOT: pixels of btnMise2 whose colour btnMise1 does not have
  paste -d' ' <(convert "$1" -crop 78x22+276+216 +repage -depth 8 txt:- | tail -n +2) \
    <(convert "$1" -crop 78x22+276+248 +repage -depth 8 txt:- | tail -n +2) |
    awk '{ one[$3] = 1; two[NR] = $7 } END { for (i in two) if (!(two[i] in one)) n++; print n + 0 }'
}
dimmed=$(foreign_colours "$SHOTS/2-campaign.png")
((dimmed > 0)) || fail "Level 2 looks like Level 1 although the save text allows mission 1 only"

click $((276 + 40)) $((504 + 15)) # "OK"
expect_region "the upper dashboard" 0 0 440 52 drive
expect_region "the bus model and KONEC, MENU" 600 0 200 52 drive
expect_region "the lower dashboard" 0 556 75 44 drive
expect_region "KURS and MAPA" 490 556 310 44 drive
shot "$SHOTS/3-set-up.png"
# The dashboard strips are the pictures of their files.
expect_picture "the upper strip" "$SHOTS/3-set-up.png" "$work/data/Textures/PanelHorni.bmp" 0 0 0 0 20 56
expect_picture "the lower strip" "$SHOTS/3-set-up.png" "$work/data/Textures/PanelDolni.bmp" 0 556 0 556 75 40
log "mission 1 is set up"

# ----- the phase of the half-second tick ----------------------------------------
# The colon of the clock shows at every odd tick after program start and the
# light cycle counts the same ticks: 80 s a cycle from program start, the stop
# aspect enforced from 55 s to 79 s of it (after its 5.5 s of grace).
colon_red() { probe count 546 11 9 33 FF0000; }
prev=$(colon_red) seen=""
for _ in $(seq 150); do
  now_red=$(colon_red)
  t=$(ms)
  if ((now_red > prev)); then
    seen=$t
    break
  fi
  prev=$now_red
  sleep 0.01
done
[ -n "$seen" ] || fail "the colon of the shift clock does not blink"
# Ticks come at TS + 500 k; the colon shows at odd k. Take the TS nearest to T0.
TS=$((seen - 500))
while ((TS - T0 > 500)); do TS=$((TS - 1000)); done
while ((T0 - TS > 500)); do TS=$((TS + 1000)); done
log "half-second tick phase: $((TS - T0)) ms after the window appeared"

# ----- reckoning --------------------------------------------------------------
# Throttle as the game keeps it: +1 a P, -3 a B above 2, -1 a tick above 1.
thr=0 thr_at=$(ms)
dist3=0 # distance driven x 3000
# Road units per second x 3 of a throttle value (the drive tick's period bands).
rate3() {
  local t=$1
  if ((t < 5)); then echo 0
  elif ((t <= 15)); then echo 60
  elif ((t <= 30)); then echo 100
  elif ((t <= 60)); then echo 150
  elif ((t <= 120)); then echo 200
  elif ((t <= 179)); then echo 300
  else echo 750; fi
}
advance() { # brings throttle and distance to now
  local now
  now=$(ms)
  local ticks=$((((now - TS) / 500) - ((thr_at - TS) / 500))) i
  dist3=$((dist3 + $(rate3 "$thr") * (now - thr_at)))
  for ((i = 0; i < ticks && thr > 1; i++)); do thr=$((thr - 1)); done
  thr_at=$now
}
dist() { echo $((dist3 / 3000)); }
set_dist() { dist3=$(($1 * 3000)); }
throttle_to() { # target: P up to it, B down to it
  advance
  local want=$1
  if ((thr < want)); then
    keys p $((want - thr))
    thr=$want
  elif ((want == 0 && thr > 2)); then
    local n=$(((thr + 2) / 3))
    keys b $n
    thr=$((thr - 3 * n))
    ((thr >= 0)) || thr=$((thr + 3))
  elif ((thr > want + 3)); then
    local n=$(((thr - want) / 3))
    keys b $n
    thr=$((thr - 3 * n))
  fi
}

# ----- line 20 as far as mission 1 goes ----------------------------------------
STOPS=(10 3500 8000 12700 15000 19000 21500 24000)
SIGN_D=(1000 3000 5500 7300 9700 12500 16000 18100 31700)
SIGN_L=(101 80 101 50 101 50 30 50 30)
JUNCTIONS=(5000 9000 13500 20000 23000 25500)
# Throttle kept for a limit: a few km/h below it, well inside one period band.
cruise_for() {
  case $1 in
    30) echo 54 ;;
    50) echo 94 ;;
    80) echo 154 ;;
    *) echo 192 ;;
  esac
}
limit_at() { # the limit in force at distance $1, looking 300 units ahead for a lower one
  local d=$1 lim=80 i
  for ((i = 0; i < ${#SIGN_D[@]}; i++)); do
    if ((d >= SIGN_D[i] + 50)); then
      lim=${SIGN_L[i]}
    elif ((d >= SIGN_D[i] - 300 && SIGN_L[i] < lim)); then
      lim=${SIGN_L[i]}
    fi
  done
  echo "$lim"
}
# Is the junction window (D+556 .. D+710, where the red-light check bites) clear
# of the stop aspect when driven through from distance d now at rate3 r?
junction_clear() { # D d r
  local now t_in t_out
  now=$(ms)
  t_in=$((now + ($1 + 556 - $2) * 3000 / $3 - 1000))
  t_out=$((now + ($1 + 710 - $2) * 3000 / $3 + 1000))
  local a=$(((t_in - TS - 55000) % 80000))
  ((a >= 0)) || a=$((a + 80000))
  # The stop aspect bites 55 s to 79 s into the cycle: 0 .. 24000 after shifting.
  ((a > 24000 && a + (t_out - t_in) < 80000))
}

# Counters of the lower dashboard, hidden now: what their corners hold without them.
LIME_BASE=$(probe count 354 557 60 38 00FF00)
RED_BASE=$(probe count 274 557 60 38 FF0000)
waiting_shown() { (($(probe count 354 557 60 38 00FF00) > LIME_BASE + 20)); }
alighting_shown() { (($(probe count 274 557 60 38 FF0000) > RED_BASE + 20)); }

# The stop's name plate, a navy label whose top row holds no letter: its
# first and last x on the screen, "-1 -1" when it is not in view.
plate() { probe run 520 000080 12; }

check_no_menu() {
  local r w m
  r=($(probe same 8 136 753 41 "$work/warn.ppm" same 24 496 69 38 "$work/menu.ppm"))
  w=${r[0]} m=${r[1]}
  local phase=$(((($(ms) - TS) % 80000) / 1000))
  ((w != 0)) || fail "the warning came up at distance about $(dist), $phase s into the light cycle: a red light or over-speed"
  ((m != 0)) || fail "the main menu came back at distance about $(dist)"
}

brake_and_settle() { # stops the bus and waits for the world to stand still
  throttle_to 0
  sleep 0.4
  advance
}

serve_stop() { # the stop index; the plate is in the door range and the bus stands
  local k=$1 D=${STOPS[$1]} p p2
  p=$(plate)
  for _ in $(seq 20); do
    sleep 0.15
    p2=$(plate)
    [ "$p2" = "$p" ] && break
    p=$p2
  done
  read -r x plate_end <<<"$p"
  plate_width=$((plate_end - x + 1))
  ((x >= 1 && x <= 399)) || fail "stop $((k + 1)): the bus stands with the shelter at x $x, outside the door range"
  set_dist $((D + 900 - x))
  waiting_shown || fail "stop $((k + 1)): no waiting passengers are shown"
  keys d 1
  local opened=""
  for _ in $(seq 20); do
    if alighting_shown; then
      opened=1
      break
    fi
    sleep 0.1
  done
  [ -n "$opened" ] || fail "stop $((k + 1)): D did not open the doors (shelter at x $x)"
  if ((k == 0)); then
    sleep 2.4 # 14 door ticks of 150 ms
    expect_region "the announcement while the doors are open" 100 0 350 50 open
    local bus
    bus="$work/data/Textures/Vozy/KarosaB732/KarosaB732DvereOtevreno.bmp"
    # Karosa B731 doors at tops 378, lefts 313, 147, 14; the shelter's front
    # picture may lie over the lower part of the front and middle doors.
    expect_picture "the open rear door" "$SHOTS/5-doors-open.png" "$bus" 14 378 14 378 92 81
    expect_picture "the open middle door" "$SHOTS/5-doors-open.png" "$bus" 147 378 147 378 92 38
    expect_picture "the open front door" "$SHOTS/5-doors-open.png" "$bus" 313 378 313 378 92 38
  fi
  local open_hash
  open_hash=$(probe hash 100 0 350 50)
  local done_=""
  for _ in $(seq 600); do
    check_no_menu
    if ! waiting_shown && ! alighting_shown; then
      done_=1
      break
    fi
    sleep 0.15
  done
  [ -n "$done_" ] || fail "stop $((k + 1)): the passengers never finished"
  keys d 1
  sleep 2.3 # 13 door ticks
  [ "$(probe hash 100 0 350 50)" != "$open_hash" ] || fail "stop $((k + 1)): the doors did not close"
  log "stop $((k + 1)) served at distance $(dist)"
}

# ----- the drive ----------------------------------------------------------------
# The plate of a stop is parked at x 900 and starts moving with the road when
# the distance equals the stop's D, so it stands at x = 900 - (distance - D):
# while it is in view the distance is known exactly.
next=0       # index of the next stop
sighted=""   # its plate has been seen
served_at=-100000 plate_width=0
driving_shot=""
while ((next < ${#STOPS[@]})); do
  advance
  check_no_menu
  D=${STOPS[next]}
  read -r x x_end <<<"$(plate)"
  if (($(dist) < served_at + 1400)); then
    # The plate of the stop just served, leaving on the left.
    if ((x >= 1)); then
      set_dist $((served_at + 900 - x))
    elif ((x_end >= 12)); then
      set_dist $((served_at + 900 - (x_end - plate_width + 1)))
    fi
  elif ((x >= 1)); then
    [ -n "$sighted" ] || log "stop $((next + 1)) in sight: reckoned $(dist), seen $((D + 900 - x))"
    sighted=1
    set_dist $((D + 900 - x))
    if [ -z "$driving_shot" ] && ((x < 560)); then
      shot "$SHOTS/4-driving.png"
      driving_shot=1
    fi
    if ((x <= 260)); then
      brake_and_settle
      serve_stop "$next"
      served_at=$D
      next=$((next + 1))
      sighted=""
      continue
    fi
  fi
  d=$(dist)
  lim=$(limit_at "$d")
  want=$(cruise_for "$lim")
  [ -n "$sighted" ] && ((want > 94)) && want=94
  # A junction ahead whose window would be crossed on the stop aspect: wait before it.
  for J in "${JUNCTIONS[@]}"; do
    if ((d >= J + 380 && d < J + 556)); then
      r=$(rate3 "$want")
      if ! junction_clear "$J" "$d" "$r"; then
        log "waiting before the junction at $J for the lights"
        brake_and_settle
        for _ in $(seq 600); do
          check_no_menu
          junction_clear "$J" "$(dist)" "$r" && break
          sleep 0.2
        done
        log "the lights allow the junction at $J"
      fi
    fi
  done
  throttle_to "$want"
  sleep 0.05
done

# ----- the evaluation -----------------------------------------------------------
# The panel reaches the screen's right edge: 480 to 799.
expect_region "the evaluation panel" 480 56 320 105 eval
# The report's way on, the largest button on the screen (panVykaz at 4, 60).
expect_region "the report's Pokračovat button" 266 422 202 36 eval
shot "$SHOTS/6-evaluation.png"
click $((266 + 101)) $((422 + 18)) # "Pokračovat ▶ další směna"
expect_region "the main menu after the evaluation" 24 496 69 38 menu
log "the report's button confirmed the shift"
# The screens on the way to shift 2, composed from the tree as the drive left
# it: the campaign screen shows the best result that drive kept, and the
# button that plays it (the runner plays no drive in a window: it is shown
# by hand).
reference 2 "move Label2
click Label2
set btnZaznamRekordu.visible 1
shot $work/camp2.png
click btnMise2
shot $work/mise2.png
click Button1
shot $work/drive2.png"
for f in camp2 mise2 drive2; do convert "$work/$f.png" "$work/$f.ppm"; done

# ----- on to shift 2 in the same run ------------------------------------------
click $((24 + 38)) $((400 + 19)) # "Play"
expect_frame camp2 "the campaign screen after the confirmation" "$SHOTS/7-campaign-level2.png"
click $((276 + 39)) $((248 + 11)) # Level 2, open now
expect_frame mise2 "the campaign screen with mission 2 chosen" "$SHOTS/8-mission2.png"
click $((276 + 40)) $((504 + 15)) # "OK"
expect_region "shift 2's line and first stop" 0 0 440 52 drive2
expect_region "shift 2's bus model, KONEC and MENU" 600 0 200 52 drive2
shot "$SHOTS/9-shift2.png"
log "shift 2 is set up"
click $((728 + 32)) $((28 + 11)) # MENU
expect_region "the main menu after MENU" 24 496 69 38 menu
quit_by_exit
save="$(od -An -c "$work/data/Data/Data.dll" | tr -s ' ')"
[ "$save" = " 2 \r \n" ] || fail "the save file after Exit holds:$save"
log "mission 1 done, the save file holds level 2"

# ----- the drive it kept, replayed headless -----------------------------------
# The game recorded the drive as it went: played back by the runner it must
# give the same report, to the second of every departure, and the same score
# and stars as the results file holds.
kept="$work/data/Data/Jizdy/smena1-rekord.jizda"
[ -f "$kept" ] || fail "the drive was not kept as $kept"
cmp -s "$kept" "$work/data/Data/Jizdy/smena1-posledni.jizda" || fail "the first drive is not both the last and the best"
end=$(sed -n 's/^konec //p' "$kept")
(cd "$work/data" && "$SIM" <<<"replay $kept
wait $end
shot $work/replayed.png
var shiftScore
var shiftStars
errors" >"$work/replayed.txt" 2>>"$work/sim.log") || fail "the runner could not replay the drive: $(cat "$work/sim.log")"
read -r _ score stars < <(tr -d '\r' <"$work/data/Data/Vysledky.txt" | grep '^1 ')
[ "$(cat "$work/replayed.txt")" = "shiftScore=$score
shiftStars=$stars" ] || fail "the replay ends with $(tr '\n' ' ' <"$work/replayed.txt"), the drive with score $score, $stars stars"
# The report panel (4, 60, 472 x 492) as the game showed it and as the replay
# composes it, but for the game's button that plays the drive (334, 66, 134 x 26):
# a replay has none.
no_button="rectangle 334,66 467,91"
convert "$SHOTS/6-evaluation.png" -fill black -draw "$no_button" "$work/live-report.png"
convert "$work/replayed.png" -fill black -draw "$no_button" "$work/replayed-report.png"
report_diff=$(compare -metric AE -extract 472x492+4+60 "$work/live-report.png" "$work/replayed-report.png" null: 2>&1 || true)
[ "$report_diff" = "0" ] || fail "the replayed report differs from the game's in $report_diff pixels ($work/replayed.png)"
log "the kept drive replays to the same report: score $score, $stars stars ($(grep -c '' "$kept") lines, $(wc -c <"$kept") bytes)"

# ----- the second start ---------------------------------------------------------
start_game
click $((24 + 38)) $((400 + 19)) # "Play"
expect_frame camp2 "the campaign screen on save text 2" "$SHOTS/10-campaign-restart.png"
[ "$(differs 276 248 78 22 camp1)" -ne 0 ] || fail "Level 2 looks as it did while it was locked"
open=$(foreign_colours "$SHOTS/10-campaign-restart.png")
((open * 4 < dimmed)) || fail "Level 2 is still dimmed: $open pixels of colours Level 1 lacks (locked: $dimmed)"
click $((276 + 39)) $((248 + 11)) # Level 2
expect_frame mise2 "the campaign screen with mission 2 chosen" "$SHOTS/11-mission2-restart.png"
expect_picture "the picture of mission 2" "$SHOTS/11-mission2-restart.png" "$work/data/Textures/Mise/002.jpg" 260 160 490 210 270 60 3
quit_by_exit
log "Level 2 is selectable after a new start"
# ----- a drive the runner recorded, watched in the game ------------------------
# The replay ends on the drive's last frame and holds it a moment under the
# bar: outside the bar it must be the runner's own last frame.
(cd "$work/data" && "$SIM" --seed 9 <<<"move Label2
click Label2
click Button1
wait 500
$(printf 'key p\n%.0s' $(seq 12))
wait 5000
key b
key b
wait 2500
record $work/runner.jizda
shot $work/runner-end.png" >/dev/null 2>>"$work/sim.log") || fail "the runner could not record: $(cat "$work/sim.log")"
(cd "$work/data" && exec "$GAME" --replay "$work/runner.jizda") 2>>"$work/game.log" &
gpid=$!
bar="rectangle 484,166 795,233"
convert "$work/runner-end.png" -fill black -draw "$bar" "$work/runner-end-masked.png"
matched=""
for _ in $(seq 200); do
  kill -0 "$gpid" 2>/dev/null || break
  shot "$work/watched.png" 2>/dev/null || continue
  convert "$work/watched.png" -fill black -draw "$bar" "$work/watched-masked.png"
  if [ "$(compare -metric AE "$work/watched-masked.png" "$work/runner-end-masked.png" null: 2>&1 || true)" = "0" ]; then
    matched=1
    cp "$work/watched.png" "$SHOTS/9-replay-end.png"
  fi
  sleep 0.2
done
wait "$gpid" || fail "the replay ended with status $?: $(cat "$work/game.log")"
gpid=""
[ -n "$matched" ] || fail "the watched replay never showed the runner's last frame ($work/watched.png)"
log "the runner's drive plays the same in the game and the game ends with it"
echo "mission 1 played through: passed"
