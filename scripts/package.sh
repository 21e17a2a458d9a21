#!/usr/bin/env bash
# Makes the Debian package kazura_VERSION-REVISION_ARCH.deb in the build folder (build/, or $KAZURA_BUILD_DIR) from
# the game built there: CPack's DEB generator packs what the build's install rules lay out in Debian's places, and
# dpkg-shlibdeps computes the libraries it depends on. It installs what it needs when missing and brings the game's
# build up to date first. Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAZURA_BUILD_DIR:-$root/build}
# What it says while it sets up and builds goes to stderr: stdout is the package's path alone. The game is built
# even when no file changed since the last build: a new commit alone gives the package a new date and changelog.
rm -f "$build/.built-kazura"
bash "$root/scripts/setup.sh" --target kazura dpkg-dev file >&2

# The files' modes do not follow the user's umask; every time in the package is the build's source date, that of
# the last commit (cmake/DebianBuild.cmake).
umask 022
rm -f "$build"/kazura_*.deb
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >"$build/package.log" 2>&1) ||
    { cat "$build/package.log"; exit 1; }
ls "$build"/kazura_*.deb
