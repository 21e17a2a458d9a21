#!/usr/bin/env bash
# Builds KAZURA and plays: until the main window lands, a seeded 5-player game in the headless simulator.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
build=${KAZURA_BUILD_DIR:-$root/build}
exec "$build/bin/kazura-sim" --players 5 --games 1 --trace
