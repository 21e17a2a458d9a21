#!/usr/bin/env bash
# The core built to WebAssembly plays and words the golden seeds' games as the native build does: for 2 to 5
# players in both languages, the replay under Node equals the native kazura-replay byte for byte, and its trace
# lines equal the golden traces.
# Usage: test_wasm_replay.sh SOURCE_DIR NATIVE_REPLAY WASM_BUILD_DIR
set -euo pipefail
source=$1 native=$2 wasm=$3
# Debian's emscripten finds its optimiser's modules there, also under a newer Node than Debian's.
export NODE_PATH=/usr/share/nodejs
command -v emcmake >/dev/null || { echo "emscripten is not installed (scripts/test.sh installs it)"; exit 1; }

# One emscripten build, configured once and brought up to date by CMake.
if [ ! -f "$wasm/CMakeCache.txt" ]; then
    emcmake cmake -S "$source/web/core" -B "$wasm" >"$wasm.configure.log" 2>&1 || { cat "$wasm.configure.log"; exit 1; }
fi
cmake --build "$wasm" --target kazura-replay-wasm >"$wasm.build.log" 2>&1 || { cat "$wasm.build.log"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for players in 2 3 4 5; do
    golden=$source/tests/data/golden/trace-players$players-seed20261212-games3.txt
    for language in ja en; do
        "$native" "$players" 20261212 3 "$language" >"$work/native"
        node "$source/web/core/replay.mjs" "$wasm" "$players" 20261212 3 "$language" >"$work/wasm"
        if ! cmp -s "$work/native" "$work/wasm"; then
            echo "FAIL: $players players, $language: the WebAssembly replay differs from the native one"
            diff "$work/native" "$work/wasm" | head -n 10
            failed=1
        fi
        grep -E '^(game [0-9]+ players |deal |declare |miss |hit |finish |end )' "$work/wasm" >"$work/trace" || true
        if ! cmp -s "$golden" "$work/trace"; then
            echo "FAIL: $players players, $language: the trace differs from $golden"
            diff "$golden" "$work/trace" | head -n 10
            failed=1
        fi
    done
done
[ "$failed" = 0 ] && echo "The WebAssembly replay equals the native one and the golden traces for 2 to 5 players, ja and en"
exit "$failed"
