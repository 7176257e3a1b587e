#!/usr/bin/env bash
# The browser build's test in Debian's chromium, headless: scripts/web.sh
# first (it needs the native build's kurzovka-sim for the reference shots).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root/tests/web"
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error
node web_test.mjs "$root/build-web/site" "$root/build"
