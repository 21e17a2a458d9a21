#!/usr/bin/env bash
# Builds KAZURA and starts the game.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
build=${KAZURA_BUILD_DIR:-$root/build}
exec "$build/bin/kazura"
