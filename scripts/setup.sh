#!/usr/bin/env bash
# Installs the Debian packages KAZURA needs when they are missing (and any named as arguments), configures
# build/ once, then builds it: everything, or with --target NAME that target alone.
# Usage: setup.sh [--target NAME] [PACKAGE...]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAZURA_BUILD_DIR:-$root/build}
target=()
if [ "${1:-}" = --target ]; then
    target=(--target "$2")
    shift 2
fi

packages=(
    cmake g++ make pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-ipafont-gothic fonts-urw-base35
    desktop-file-utils appstream groff-base
    python3-pyatspi at-spi2-core dbus xvfb xauth
    "$@"
)

# One dpkg-query for all packages keeps a start with nothing to install quick.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    grep -qx "${package%%:*} installed" <<<"$installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

# A target built after the last change of any file of the sources needs no build step at all: even a build with
# nothing to do takes make a second or two. The stamp records when the target was last built.
stamp=$build/.built-${target[1]:-all}
if [ ${#target[@]} -gt 0 ] && [ -f "$stamp" ] && [ -x "$build/bin/${target[1]}" ] &&
    [ -z "$(find "$root" \( -path "$root/.git" -o -path "$root/build*" -o -path "$build" \) -prune -o \
            -type f -newer "$stamp" -print -quit)" ]; then
    exit 0
fi

# Configured once; later builds configure again by themselves when a CMakeLists.txt changes.
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
touch "$stamp.new"
cmake --build "$build" -j"$(nproc)" "${target[@]}"
mv "$stamp.new" "$stamp"
