#!/usr/bin/env bash
# The flags a distribution passes are kept and win: configured with CXXFLAGS, CPPFLAGS and LDFLAGS that undo the
# hardening, the release build compiles and links with them after its own flags (so a later reconfigure without
# them in the environment keeps them too); the sanitizer build gets no hardening.
# Usage: test_build_flags.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Where a flag stands in a line of words (0 when it is not there).
position() { tr ' ' '\n' <<<"$2" | grep -nxF -- "$1" | tail -n 1 | cut -d: -f1 || true; }
after() { # LINE OURS THEIRS
    local ours theirs
    ours=$(position "$2" "$1")
    theirs=$(position "$3" "$1")
    [ -n "$ours" ] && [ -n "$theirs" ] && [ "$theirs" -gt "$ours" ] || fail "$3 does not follow $2 in: $1"
}

configure() { # FOLDER OPTIONS...
    local folder=$1
    shift
    cmake -S "$src" -B "$folder" -DBUILD_TESTING=OFF -DKAZURA_BENCH=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" \
        >"$folder.log" 2>&1 || { cat "$folder.log"; fail "configure $*"; }
}
compiled() { grep -m1 '"command": .*engine/Game.cpp' "$1/compile_commands.json"; }
linked() { cat "$1/tools/kazura-sim/CMakeFiles/kazura-sim.dir/link.txt"; }

release=$work/release
CXXFLAGS="-O1 -fno-stack-protector" CPPFLAGS="-D_FORTIFY_SOURCE=1 -DFROM_CPPFLAGS" LDFLAGS="-Wl,-z,lazy" \
    configure "$release" -DCMAKE_BUILD_TYPE=Release
for pass in "first configure" "configured again without them"; do
    [ "$pass" = "first configure" ] || env -u CXXFLAGS -u CPPFLAGS -u LDFLAGS cmake "$release" >/dev/null
    line=$(compiled "$release")
    after "$line" -O2 -O1
    after "$line" -fstack-protector-strong -fno-stack-protector
    grep -qF -- '-DFROM_CPPFLAGS' <<<"$line" || fail "CPPFLAGS not passed ($pass): $line"
    ! grep -qF -- '-D_FORTIFY_SOURCE=2' <<<"$line" || fail "a fortify level over the distribution's ($pass): $line"
    after "$(linked "$release")" -Wl,-z,now -Wl,-z,lazy
done

sanitized=$work/sanitized
(unset CXXFLAGS CPPFLAGS LDFLAGS && configure "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DKAZURA_SANITIZE=ON)
! grep -qE -- '-fstack-protector-strong|_FORTIFY_SOURCE|-z,now' <<<"$(compiled "$sanitized") $(linked "$sanitized")" ||
    fail "the sanitizer build is hardened"
echo "the environment's flags kept, after the build's own"
