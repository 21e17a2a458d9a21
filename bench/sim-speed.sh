#!/usr/bin/env bash
# Games and declarations per second of the headless simulator, for 2 to 5 players (release build).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sim=${KAZURA_SIM:-$root/build/bin/kazura-sim}
games=${GAMES:-1000000}
for players in 2 3 4 5; do
    "$sim" --players "$players" --games "$games" --seed 1 |
        awk -v p="$players" '/^games per second/{g=$4} /^declarations per second/{d=$4} END{printf "%d players: %9d games/s %10d declarations/s\n", p, g, d}'
done
