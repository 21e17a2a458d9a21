#!/usr/bin/env bash
# The web page measured in Debian's Chromium (web/bench/bench.mjs): the first visit's transfer and the WebAssembly's
# size, the first paint beside a blank page with the same Japanese title, the core's games per second in the
# browser beside the native simulator, and the CPU while the page waits for the player.
# Usage: bench/web-bench.sh [RUNS] [GAMES]   (after scripts/web.sh --build-only and a build of kazura-sim)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAZURA_BUILD_DIR:-$root/build}
export NODE_PATH=/usr/share/nodejs
bash "$root/scripts/web.sh" --build-only >/dev/null
node "$root/web/tools/build.mjs" "$build/wasm" "$build/web-test" --test
exec node "$root/web/bench/bench.mjs" "$build/web" "$build/web-test" "${KAZURA_SIM:-$build/bin/kazura-sim}" "${1:-9}" "${2:-20000}"
