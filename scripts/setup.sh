#!/usr/bin/env bash
# Installs the Debian packages that building and running KAZURA need when they are missing (and any named as
# arguments: scripts/test.sh names the test tools), configures build/ once, then builds it: everything, or with
# --target NAME that target alone. It says what it does before each long step, shows the build's progress, and
# prints nothing when there is nothing to do.
# Usage: setup.sh [--target NAME] [PACKAGE...]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAZURA_BUILD_DIR:-$root/build}
target=()
if [ "${1:-}" = --target ]; then
    target=(--target "$2")
    shift 2
fi

# The game's own: the compiler and build tools, Qt with its translation tools and its own translations, the fonts.
packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-ipafont-gothic fonts-urw-base35
    "$@"
)

# One dpkg-query for all packages keeps a start with nothing to install quick.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    grep -qx "${package%%:*} installed" <<<"$installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing the packages needed (a few minutes): ${missing[*]}"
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
if [ ! -f "$build/CMakeCache.txt" ]; then
    echo "Configuring the build in $build (a few seconds)..."
    mkdir -p "$build"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >"$build/configure.log" 2>&1 ||
        { cat "$build/configure.log"; exit 1; }
fi
if [ ${#target[@]} -eq 0 ]; then
    what="the game, its tools and tests (five to fifteen minutes the first time, by the machine and its load)"
elif [ "${target[1]}" = kazura ]; then
    what="the game (two to six minutes the first time, by the machine and its load; seconds after a change)"
else
    what=${target[1]}
fi
touch "$stamp.new"
# make's own lines about targets already up to date are left out, so a build with nothing to do prints
# nothing; the first line that remains (a step with its percentage, a warning, an error) comes after the notice.
# Read line by line, so each shows as soon as make prints it.
skip='Built target |Automatic (MOC|RCC|UIC)|Consolidate compiler generated dependencies|Scanning dependencies of target|^g?make(\[[0-9]+\])?: (Entering|Leaving) directory'
cmake --build "$build" -j"$(nproc)" "${target[@]}" 2>&1 | {
    shown=""
    while IFS= read -r line; do
        [[ $line =~ $skip ]] && continue
        [ -n "$shown" ] || { echo "Building $what..."; shown=1; }
        printf '%s\n' "$line"
    done
}
mv "$stamp.new" "$stamp"
