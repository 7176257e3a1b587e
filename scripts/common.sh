# Shared by play.sh and test.sh: installs the Debian packages the project
# needs (only those missing) and builds it.
set -euo pipefail

KZ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KZ_JOBS="${KZ_JOBS:-$(nproc 2>/dev/null || echo 2)}"

KZ_PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libfreetype-dev libfontconfig-dev libjpeg-dev zlib1g-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  fonts-dejavu-core fonts-lato fonts-liberation fonts-dseg
  desktop-file-utils appstream man-db
  libx11-dev xvfb xauth xdotool x11-utils x11-apps xfonts-base imagemagick procps bc openbox libgl1-mesa-dri
  festival festival-czech festvox-czech-dita sox
)
# The browser build (scripts/web.sh) and its test in a real browser.
KZ_WEB_PACKAGES=(emscripten fontconfig python3 chromium)

kz_install_packages() {
  local missing=()
  for p in "${KZ_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# kz_build DIR [cmake options...]: configures and builds into DIR.
kz_build() {
  local dir="$1"
  shift
  cmake -S "$KZ_ROOT" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$KZ_JOBS"
}
