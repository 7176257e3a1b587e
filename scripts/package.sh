#!/usr/bin/env bash
# Builds the Debian packages as a distribution would: a release build with
# debug symbols and dpkg-buildflags' hardening, every time stamp from the last
# commit (SOURCE_DATE_EPOCH), then cpack. They land in build-deb/packages:
# kurzovka, kurzovka-data and kurzovka-dbg. lintian checks them when it is
# installed (it is not among the project's packages: add it with apt-get).
source "$(dirname "$0")/common.sh"
kz_install_packages
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$KZ_ROOT" log -1 --format=%ct)}"
dir="$KZ_ROOT/build-deb"
kz_build "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DKZ_DISTRO_FLAGS=ON -DKZ_TESTS=OFF \
  -DKZ_BENCH=OFF
rm -rf "$dir/packages"
(cd "$dir" && cpack -B "$dir/packages" >"$dir/cpack.log") || { cat "$dir/cpack.log"; exit 1; }
rm -rf "$dir/packages/_CPack_Packages"
ls -l "$dir"/packages/*.deb
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning -EvIL +pedantic "$dir"/packages/*.deb
fi
