#!/usr/bin/env bash
# Makes the Debian package kazura_VERSION_ARCH.deb in the build folder (build/, or $KAZURA_BUILD_DIR) from the
# game built there: CPack's DEB generator packs what the build's install rules lay out in Debian's places, and
# dpkg-shlibdeps computes the libraries it depends on. It installs what it needs when missing and builds the game
# first when it is not built or older than the sources, like scripts/play.sh. Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAZURA_BUILD_DIR:-$root/build}
# What it says while it sets up and builds goes to stderr: stdout is the package's path alone.
bash "$root/scripts/setup.sh" --target kazura dpkg-dev file >&2

# The same sources give the same bytes: every time in the archive is that of the last commit (or of the sources'
# newest file outside git), and the files' modes do not follow the user's umask.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null) ||
        SOURCE_DATE_EPOCH=$(find "$root" -path "$root/build*" -prune -o -type f -printf '%T@\n' | sort -n | tail -n 1)
    export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH%.*}
fi
umask 022
rm -f "$build"/kazura_*.deb
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >"$build/package.log" 2>&1) ||
    { cat "$build/package.log"; exit 1; }
ls "$build"/kazura_*.deb
