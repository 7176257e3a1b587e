#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a release
# build and an address + undefined sanitizer build; the browser build is
# tested once, in headless chromium.
source "$(dirname "$0")/common.sh"
kz_install_packages

kz_build "$KZ_ROOT/build" -DCMAKE_BUILD_TYPE=Release
(cd "$KZ_ROOT/build" && ctest --output-on-failure -j "$KZ_JOBS")

# The same game built for the browser, and its test in headless chromium.
"$KZ_ROOT/scripts/web.sh"
"$KZ_ROOT/scripts/web-test.sh"

kz_build "$KZ_ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DKZ_ASAN=ON -DKZ_UBSAN=ON -DKZ_BENCH=OFF
# The mission played in real time under Xvfb runs once, in the release build:
# under the sanitizers the same missions are driven in virtual time.
(cd "$KZ_ROOT/build-asan" && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$KZ_JOBS" -E game_play_mission1)

# A short run of each fuzzer (clang, address + undefined), seeded from the
# small hand-made files and from the generated data.
CC=clang CXX=clang++ cmake -S "$KZ_ROOT" -B "$KZ_ROOT/build-fuzz" -G Ninja -DKZ_FUZZ=ON -DKZ_TESTS=OFF -DKZ_BENCH=OFF >/dev/null
cmake --build "$KZ_ROOT/build-fuzz" -j "$KZ_JOBS" --target fuzz_bmp fuzz_jpeg fuzz_wav fuzz_text fuzz_drive
data="$KZ_ROOT/build/data"
declare -A extra=([bmp]="$KZ_ROOT/build/builtin" [jpeg]="$data/Textures/Mise" [wav]="" [text]="$data/Data" [drive]="")
passed=0 failed=0
for kind in bmp jpeg wav text drive; do
  corpus="$KZ_ROOT/build-fuzz/corpus/$kind" found="$KZ_ROOT/build-fuzz/found/$kind"
  mkdir -p "$corpus" "$found"
  log="$KZ_ROOT/build-fuzz/fuzz_$kind.log"
  # A crash, a leak or a timeout ends the fuzzer with a failing status; the
  # input that did it is kept in found/.
  if "$KZ_ROOT/build-fuzz/fuzz/fuzz_$kind" -max_total_time=15 -timeout=10 -max_len=65536 -print_final_stats=0 \
    -artifact_prefix="$found/" "$corpus" "$KZ_ROOT/fuzz/seeds/$kind" ${extra[$kind]} >"$log" 2>&1; then
    tail -n 2 "$log"
    passed=$((passed + 1))
  else
    tail -n 40 "$log"
    echo "fuzz_$kind FAILED: the whole output is in $log, the input in $found/"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
