#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a release
# build and an address + undefined sanitizer build.
source "$(dirname "$0")/common.sh"
kz_install_packages

kz_build "$KZ_ROOT/build" -DCMAKE_BUILD_TYPE=Release
(cd "$KZ_ROOT/build" && ctest --output-on-failure -j "$KZ_JOBS")

kz_build "$KZ_ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DKZ_ASAN=ON -DKZ_UBSAN=ON -DKZ_BENCH=OFF
(cd "$KZ_ROOT/build-asan" && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$KZ_JOBS")
