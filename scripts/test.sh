#!/usr/bin/env bash
# Builds KAZURA and runs every test: the suite, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded fuzzing run of the record file reader.
# With --quick, only the suite of the normal build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAZURA_BUILD_DIR:-$root/build}
fuzzSeconds=${KAZURA_FUZZ_SECONDS:-60}
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The test tools, which scripts/play.sh does not install: the format check, the validators of the installed
# files, the locales the command-line tests compile, and the desktop the accessibility and Orca tests run in
# (each in a session of its own, tests/atspi/session.sh): Xvfb, D-Bus, AT-SPI, openbox, xdotool, Orca, and
# speech-dispatcher with espeak-ng playing through ALSA's file plugin, so that no sound card is needed; the X
# utilities (x11-utils) that measure the windows' frames on screens of several sizes;
# lintian, dpkg-dev and file for the package test, which makes the package and checks it; the second face the
# package accepts for the titles, in which the windows are laid out too (package/Fonts.cmake); setfacl (acl) for the
# folders that an access control list shares with another user; and emscripten, Node and Chromium for the core
# built to WebAssembly and the web page's tests (npm only where Node came without it). Japanese is heard with
# Open JTalk, as docs/speech-dispatcher/open-jtalk-generic.conf sets it up: its voice is in Debian's contrib area,
# which contrib.sh lets apt find first (sox trims its silences, aplay plays it).
testPackages=(
    clang-format desktop-file-utils appstream groff-base locales
    xvfb xauth dbus at-spi2-core python3-pyatspi openbox xdotool x11-utils orca
    speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins libasound2 alsa-utils
    open-jtalk open-jtalk-mecab-naist-jdic hts-voice-nitech-jp-atr503-m001 sox
    lintian dpkg-dev file fonts-texgyre acl
    emscripten nodejs chromium
)
command -v npm >/dev/null || testPackages+=(npm)
bash "$root/scripts/contrib.sh" hts-voice-nitech-jp-atr503-m001

# The web page's build and test tools, pinned by its lock file (web/package-lock.json); installed again only when
# the lock file changed.
webTools() {
    if [ ! -f "$root/web/node_modules/.package-lock.json" ] ||
        [ "$root/web/package-lock.json" -nt "$root/web/node_modules/.package-lock.json" ]; then
        (cd "$root/web" && npm ci --no-audit --no-fund)
    fi
}

if [ "${1:-}" = --quick ]; then
    bash "$root/scripts/setup.sh" "${testPackages[@]}"
    webTools
else
    bash "$root/scripts/setup.sh" "${testPackages[@]}" clang libclang-rt-14-dev
    webTools

    echo "== Build with sanitizers"
    cmake -S "$root" -B "$build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DKAZURA_SANITIZE=ON -DKAZURA_BENCH=OFF >/dev/null
    cmake --build "$build-sanitize" -j"$jobs"

    echo "== Fuzz the record file reader for $fuzzSeconds s"
    CC=clang CXX=clang++ cmake -S "$root" -B "$build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAZURA_FUZZ=ON >/dev/null
    cmake --build "$build-fuzz" -j"$jobs" --target fuzz_record_reader
    corpus=$(mktemp -d)
    trap 'rm -rf "$corpus"' EXIT
    cp "$root"/tests/fuzz/corpus/* "$corpus"/
    (cd "$build-fuzz" && ./tests/fuzz/fuzz_record_reader -max_total_time="$fuzzSeconds" -max_len=4096 \
        -print_final_stats=1 "$corpus" 2>&1 | tail -n 15)

    # Orca's own checks listen to the normal build only: they test what the screen reader says, which the
    # sanitizers do not change, and they take most of a minute each; the desktop tree checks still run here.
    echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
    (cd "$build-sanitize" &&
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            ctest --output-on-failure -j"$jobs" -E '^test_orca_')
fi

echo "== Tests"
cd "$build"
ctest --output-on-failure -j"$jobs"
