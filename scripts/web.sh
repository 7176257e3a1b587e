#!/usr/bin/env bash
# Builds the game for the browser into build-web/site (index.html, kurzovka.js,
# kurzovka.wasm, kurzovka.data): Debian's emscripten compiles it, the native
# build's art generator makes its data, Debian's sources give its libraries.
# scripts/serve-web.py then serves it on localhost.
source "$(dirname "$0")/common.sh"
KZ_PACKAGES+=("${KZ_WEB_PACKAGES[@]}")
kz_install_packages
# Debian's emscripten runs its tools with Debian's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

[ -x "$KZ_ROOT/build/kz-embed" ] && [ -x "$KZ_ROOT/build/tools/assetgen/kz-assetgen" ] ||
  kz_build "$KZ_ROOT/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$KZ_ROOT/build" -j "$KZ_JOBS" --target kz-embed kz-assetgen
"$KZ_ROOT/scripts/web-sources.sh" "$KZ_ROOT/build-web/sources"
emcmake cmake -S "$KZ_ROOT" -B "$KZ_ROOT/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKZ_WEB=ON \
  -DKZ_HOST_BUILD="$KZ_ROOT/build" -DKZ_WEB_SOURCES="$KZ_ROOT/build-web/sources" >/dev/null
cmake --build "$KZ_ROOT/build-web" -j "$KZ_JOBS"
echo "The browser build: $KZ_ROOT/build-web/site (serve it with scripts/serve-web.py)"
