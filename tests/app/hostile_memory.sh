#!/usr/bin/env bash
# Data that claims far more than the game should give it: the runner plays
# each case and its peak memory must stay under a bound that the undefended
# game passes (0.8 to 9 GB for these cases).
set -Eeuo pipefail
trap 'echo "hostile_memory.sh: line $LINENO failed: $BASH_COMMAND"' ERR
SIM="$(realpath "$1")" DATA="$(realpath "$2")"
LIMIT_MB=500
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A sanitizer build keeps freed memory aside for a while; keep that small.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8"

le() { # le VALUE BYTES: little-endian binary
  for ((i = 0; i < $2; ++i)); do printf "\\x$(printf %02x $((($1 >> (8 * i)) & 255)))"; done
}
# An RLE8 bitmap of about 1 KB claiming WIDTH x HEIGHT: its stream ends at once.
rle8() {
  printf 'BM'; le $((62 + 1002)) 4; le 0 4; le 62 4
  le 40 4; le "$1" 4; le "$2" 4; le 1 2; le 8 2; le 1 4; le 1002 4; le 0 4; le 0 4; le 2 4; le 0 4
  le 0 4; le 0xFFFFFF 4
  printf '\x00\x01'; head -c 1000 /dev/zero
}

# run CASE COMMANDS...: the runner on $work/data; fails when its peak is too high.
run() {
  local name="$1"
  shift
  coproc SIM_RUN { cd "$work/data" && exec "$SIM" --seed 1 2>"$work/stderr"; }
  local pid=$SIM_RUN_PID line hwm
  for c in "$@"; do printf '%s\n' "$c" >&"${SIM_RUN[1]}"; done
  printf 'get Memo1.visible\n' >&"${SIM_RUN[1]}" # answered once all before it is done
  if ! read -r -t 120 line <&"${SIM_RUN[0]}"; then
    echo "$name: the runner gave no answer"
    sed 's/^/  runner: /' "$work/stderr"
    exit 1
  fi
  hwm="$(awk '/^VmHWM/ {print int($2 / 1024)}' "/proc/$pid/status")"
  exec {SIM_RUN[1]}>&-
  wait "$pid" || true
  echo "$name: peak $hwm MB"
  if [ "$hwm" -ge "$LIMIT_MB" ]; then
    echo "$name: peak $hwm MB, over $LIMIT_MB MB"
    sed 's/^/  runner: /' "$work/stderr"
    exit 1
  fi
}
fresh() {
  rm -rf "$work/data"
  cp -r "$DATA" "$work/data"
}

fresh
head -c 10000000 /dev/zero | tr '\0' a >"$work/data/Data/LEVEL1.txt"
run "a level text of one 10 MB line" "click Label2" "shot $work/shot.png"

head -c 30000000 /dev/zero | tr '\0' '\n' >"$work/data/Data/LEVEL1.txt"
run "a level text of 30 MB of line ends" "click Label2" "shot $work/shot.png"

fresh
run "a caption of 1 MB" "set Label2.caption $(head -c 1000000 /dev/zero | tr '\0' x)" "shot $work/shot.png"

rle8 2048 2048 >"$work/big.bmp"
find "$work/data" -name '*.bmp' -exec cp "$work/big.bmp" {} \;
drive=("click Label2" "click Button1" $(for _ in $(seq 12); do echo key-p; done) "wait 60000" "shot $work/shot.png")
drive=("${drive[@]/key-p/key p}") # shift 1, the bus rolling along the line for a minute
run "a 4-megapixel picture in every slot" "${drive[@]}"

rle8 16384 4096 >"$work/big.bmp"
find "$work/data" -name '*.bmp' -exec cp "$work/big.bmp" {} \;
run "a 1 KB picture claiming 16384 x 4096 in every slot" "${drive[@]}"
echo "hostile memory cases passed"
