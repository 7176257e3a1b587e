#!/usr/bin/env bash
# web-sources.sh DIR: Debian's sources of the libraries the browser build
# compiles itself (FreeType, libjpeg-turbo, zlib: the versions the desktop game
# links), fetched with apt-get from the machine's own Debian archive into a
# private apt state under DIR, and unpacked as DIR/freetype, DIR/libjpeg-turbo
# and DIR/zlib. Nothing of the system's apt set-up is changed.
set -euo pipefail
dir="$(mkdir -p "$1" && cd "$1" && pwd)"
[ -f "$dir/ready" ] && exit 0

codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
uri="$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT) $(ORIGIN)' 'Created-By: Packages' |
  awk -v s="$codename" '$2 == s && $3 == "main" && $4 == "Debian" { print $1; exit }')"
[ -n "$uri" ] || { echo "web-sources.sh: no Debian $codename archive among apt's sources" >&2; exit 1; }

apt="$dir/apt"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $codename main" >"$apt/sources.list"
opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/none"
  -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root" -q)
apt-get "${opts[@]}" update >/dev/null
mkdir -p "$dir/download"
(cd "$dir/download" && apt-get "${opts[@]}" source --download-only freetype libjpeg-turbo zlib >/dev/null)

unpack() {  # NAME TARBALL-GLOB
  rm -rf "${dir:?}/$1" "$dir/unpack"
  mkdir -p "$dir/unpack"
  tar -xf $(ls "$dir"/download/$2) -C "$dir/unpack"
  mv "$dir"/unpack/* "$dir/$1"
  rmdir "$dir/unpack"
}
unpack freetype 'freetype_*.orig.tar.*'
unpack libjpeg-turbo 'libjpeg-turbo_*.orig.tar.*'
unpack zlib 'zlib_*.orig.tar.*'
touch "$dir/ready"
