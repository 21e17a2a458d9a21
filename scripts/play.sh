#!/usr/bin/env bash
# Builds the game alone (not the tests or benchmarks) and starts it; arguments go to the game (--lang en).
# It shares build/ with scripts/test.sh, configured the same way, so neither makes the other configure again.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh" --target kazura
build=${KAZURA_BUILD_DIR:-$root/build}
exec "$build/bin/kazura" "$@"
