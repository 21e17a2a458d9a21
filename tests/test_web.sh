#!/usr/bin/env bash
# The web page in Debian's Chromium, driven by Playwright (web/test/*.test.mjs): the core's games against the golden
# traces, whole games by keyboard and by mouse told in the desktop's words, the record exported, imported and
# shared by two tabs, offline, on a phone, and axe-core on every window.
# Usage: test_web.sh SOURCE_DIR NATIVE_REPLAY WASM_BUILD_DIR PAGE_DIR
set -euo pipefail
source=$1 native=$2 wasm=$3 page=$4
export NODE_PATH=/usr/share/nodejs
for tool in emcmake node /usr/bin/chromium; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (bash scripts/test.sh installs it)"; exit 1; }
done
[ -d "$source/web/node_modules/playwright-core" ] || { echo "web/node_modules is missing (bash scripts/test.sh runs npm ci)"; exit 1; }

if [ ! -f "$wasm/CMakeCache.txt" ]; then
    emcmake cmake -S "$source/web/core" -B "$wasm" >"$wasm.configure.log" 2>&1 || { cat "$wasm.configure.log"; exit 1; }
fi
cmake --build "$wasm" --target kazura-core >"$wasm.build.log" 2>&1 || { cat "$wasm.build.log"; exit 1; }
node "$source/web/tools/build.mjs" "$wasm" "$page" --test
(cd "$source/web" && npx tsc --noEmit -p .)

# One file at a time: each starts its own Chromium, and two at once would crowd two cores.
cd "$source/web"
export KAZURA_WEB_PAGE=$page KAZURA_REPLAY=$native KAZURA_GOLDEN=$source/tests/data/golden
failed=0
for file in test/*.test.mjs; do
    node --test "$file" || failed=1
done
exit "$failed"
