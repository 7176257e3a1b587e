#!/usr/bin/env bash
# Installs what is missing, builds the game with its data and starts it.
source "$(dirname "$0")/common.sh"
kz_install_packages
kz_build "$KZ_ROOT/build" -DCMAKE_BUILD_TYPE=Release
cd "$KZ_ROOT/build/data"
exec "$KZ_ROOT/build/kurzovka"
