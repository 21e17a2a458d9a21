#!/usr/bin/env bash
# What the hardening costs the simulator: kazura-sim of the release build (hardened) against the same program built
# without it (KAZURA_HARDENING=OFF, in <build>-unhardened), run by turns in one run so that both meet the same load;
# the median games per second of each, for 2 to 5 players, and the hardened one's share of the other's speed. Where
# valgrind is installed, also the instructions a game takes in each (callgrind counts them the same under any load).
# Usage: hardening-cost.sh [ROUNDS] (GAMES in the environment: games a run, default 300000)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAZURA_BUILD_DIR:-$root/build}
plain=$build-unhardened
rounds=${1:-5}
games=${GAMES:-300000}

grep -q '^KAZURA_HARDENING:BOOL=ON' "$build/CMakeCache.txt" || { echo "$build is not a hardened build" >&2; exit 1; }
cmake --build "$build" --target kazura-sim >/dev/null
if [ ! -f "$plain/CMakeCache.txt" ]; then
    launcher=$(sed -n 's/^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=//p' "$build/CMakeCache.txt")
    cmake -S "$root" -B "$plain" -DCMAKE_BUILD_TYPE=Release -DKAZURA_HARDENING=OFF -DBUILD_TESTING=OFF \
        -DKAZURA_BENCH=OFF ${launcher:+"-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher"} >/dev/null
fi
cmake --build "$plain" --target kazura-sim >/dev/null

speed() { "$1" --players "$2" --games "$games" --seed 1 | awk '/^games per second/{ print $4 }'; }
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" --players "$2" --games 10000 --seed 1 2>&1 |
        awk '/Collected :/{ printf "%.0f", $NF / 10000 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
counted=""
command -v valgrind >/dev/null && counted=1
printf '%-9s %12s %12s %7s' players hardened plain share
[ -z "$counted" ] || printf '  %18s %18s' 'instr/game hard.' 'instr/game plain'
printf '\n'
for players in 2 3 4 5; do
    hardened=()
    unhardened=()
    for ((round = 0; round < rounds; ++round)); do
        hardened+=("$(speed "$build/bin/kazura-sim" "$players")")
        unhardened+=("$(speed "$plain/bin/kazura-sim" "$players")")
    done
    h=$(printf '%s\n' "${hardened[@]}" | median)
    p=$(printf '%s\n' "${unhardened[@]}" | median)
    printf '%-9s %12d %12d %6.1f%%' "$players" "$h" "$p" "$(awk -v h="$h" -v p="$p" 'BEGIN { print 100 * h / p }')"
    [ -z "$counted" ] || printf '  %18s %18s' "$(instructions "$build/bin/kazura-sim" "$players")" \
        "$(instructions "$plain/bin/kazura-sim" "$players")"
    printf '\n'
done
