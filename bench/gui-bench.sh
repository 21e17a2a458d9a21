#!/usr/bin/env bash
# Start-up time and peak memory of the main window against an empty QMainWindow, and CPU use during play,
# all under Xvfb. Usage: bench/gui-bench.sh [RUNS] [PLAY_SECONDS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAZURA_BUILD_DIR:-$root/build}
runs=${1:-15}
seconds=${2:-30}

if ! command -v Xvfb >/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends xvfb xauth
fi
cmake --build "$build" --target bench-startup-kazura bench-startup-empty bench-cpu-kazura >/dev/null

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb

measure() { # program -> "milliseconds peak_kb"
    local before out
    before=$(date +%s%N)
    out=$("$1")
    awk -v b="$before" '{printf "%.1f %d\n", ($2 - b) / 1e6, $4}' <<<"$out"
}

median() { sort -n | awk '{a[NR]=$1} END{print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >/tmp/kazura-startup.txt
: >/tmp/empty-startup.txt
for _ in $(seq "$runs"); do
    measure "$build/bench/bench-startup-empty" >>/tmp/empty-startup.txt
    measure "$build/bench/bench-startup-kazura" >>/tmp/kazura-startup.txt
done
for name in empty kazura; do
    ms=$(cut -d' ' -f1 /tmp/$name-startup.txt | median)
    kb=$(cut -d' ' -f2 /tmp/$name-startup.txt | median)
    printf '%-7s start-up to first paint: median %s ms over %s runs; peak RSS median %s KiB\n' "$name" "$ms" "$runs" "$kb"
done
"$build/bench/bench-cpu-kazura" "$seconds"
