#!/usr/bin/env bash
# Builds KAZURA's web page and serves it on http://127.0.0.1:8080 (PORT changes the port): installs what it needs
# when missing (Debian's emscripten and Node, the page's npm packages pinned by web/package-lock.json), builds the
# core with emscripten and the page with esbuild into build/web, a folder any static host can publish as it is.
# With --build-only it builds and does not serve.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAZURA_BUILD_DIR:-$root/build}
port=${PORT:-8080}
# Debian's emscripten finds its optimiser's modules there, also under a newer Node than Debian's.
export NODE_PATH=/usr/share/nodejs

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
missing=()
for package in cmake emscripten nodejs; do
    dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done
# npm comes with Node from some sources; Debian's own is a package of its own.
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing the packages needed (a few minutes): ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

# The page's tools, exactly as the lock file pins them; again only when the lock file changed.
if [ ! -f "$root/web/node_modules/.package-lock.json" ] ||
    [ "$root/web/package-lock.json" -nt "$root/web/node_modules/.package-lock.json" ]; then
    echo "Installing the page's build and test tools (npm ci)..."
    (cd "$root/web" && npm ci --no-audit --no-fund)
fi

if [ ! -f "$build/wasm/CMakeCache.txt" ]; then
    echo "Configuring the WebAssembly build in $build/wasm..."
    mkdir -p "$build"
    emcmake cmake -S "$root/web/core" -B "$build/wasm" >"$build/wasm.configure.log" 2>&1 ||
        { cat "$build/wasm.configure.log"; exit 1; }
fi
cmake --build "$build/wasm" --target kazura-core -j"$(nproc)" >"$build/wasm.build.log" 2>&1 ||
    { cat "$build/wasm.build.log"; exit 1; }
node "$root/web/tools/build.mjs" "$build/wasm" "$build/web"
echo "The page is built in $build/web"

[ "${1:-}" = --build-only ] && exit 0
exec node "$root/web/tools/serve.mjs" "$build/web" "$port"
