#!/usr/bin/env bash
# The browser build's test in Debian's chromium, headless: scripts/web.sh
# first (it needs the native build's kurzovka-sim for the reference shots).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The game's licence and the bundled fonts' ship beside the page.
for l in COPYING fonts-dejavu-core fonts-lato fonts-liberation fonts-dseg; do
  [ -s "$root/build-web/site/licences/$l.txt" ] || { echo "the site lacks licences/$l.txt"; exit 1; }
done
cd "$root/tests/web"
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error
node web_test.mjs "$root/build-web/site" "$root/build"
