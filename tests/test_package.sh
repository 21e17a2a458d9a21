#!/usr/bin/env bash
# The Debian package as Debian would build it and a player meets it: made by scripts/package.sh, hardened (readelf),
# accepted by lintian --pedantic with only its own overrides, the same bytes when the same commit is built again in
# a second checkout, installed with apt. The installed game starts for a user who is not root (nobody, with a home
# of the test's own) and for root, each plays a game and keeps the record in his own data folder, never beside the
# program; purged, the package leaves nothing behind. Usage: test_package.sh SOURCE_DIR BUILD_DIR
# Exit 77 (skipped) where installing is forbidden (not root), and where a package kazura is installed already:
# that one is the player's, not the test's to replace.
set -euo pipefail
root=$1
build=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root (run the tests as root to test the package)"
status=$(dpkg-query -W -f='${db:Status-Status}' kazura 2>/dev/null) || true
[ -z "$status" ] || [ "$status" = not-installed ] || skip "a package kazura is on this machine already ($status)"
[ ! -e /usr/games/KIROKU.txt ] || skip "a record /usr/games/KIROKU.txt is on this machine already"
for tool in lintian xvfb-run xdotool runuser apt-get desktop-file-validate appstreamcli readelf dpkg-parsechangelog; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (bash scripts/test.sh installs it)"
done
player=nobody
id "$player" >/dev/null 2>&1 || fail "no user $player"

work=$(mktemp -d)
chmod 755 "$work"
touch "$work/started"
installed=""
second=""
beside=/usr/games/KIROKU.txt
cleanup() {
    [ -z "$installed" ] || apt-get purge -y -o DPkg::Lock::Timeout=120 kazura >/dev/null 2>&1 || true
    # A record the game wrote beside the program in error is the test's too.
    find /usr/games -maxdepth 1 -name 'KIROKU.txt*' -newer "$work/started" -delete 2>/dev/null || true
    rm -rf "$work" ${second:+"$second"}
}
trap cleanup EXIT

# Made from this build, twice to the same bytes.
package=$(KAZURA_BUILD_DIR=$build bash "$root/scripts/package.sh") || fail "scripts/package.sh failed"
version=$(grep -m1 -oP 'project\(KAZURA VERSION \K[0-9.]+' "$root/CMakeLists.txt")
arch=$(dpkg --print-architecture)
[[ $package =~ ^"$build/kazura_$version"-[1-9][0-9]*_"$arch.deb"$ ]] || fail "package made: $package"
first=$(sha256sum <"$package")
again=$(KAZURA_BUILD_DIR=$build bash "$root/scripts/package.sh") || fail "scripts/package.sh failed the second time"
[ "$(sha256sum <"$again")" = "$first" ] || fail "the same build packed twice gives different bytes"
cp "$package" "$work/"
deb=$work/$(basename "$package")
dpkg-deb -x "$deb" "$work/unpacked"

echo "== hardening"
# As dpkg-buildflags hardens Debian's programs: the stack protector, fortified calls, full RELRO (read-only after
# relocation, all of it bound at start), a position-independent program; stripped of the compilers' notes.
# Each listing is read whole before it is searched: grep -q leaving a pipe early would fail it under pipefail.
program=$work/unpacked/usr/games/kazura
symbols=$(readelf --dyn-syms -W "$program")
grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "no stack protector in the program"
grep -qE ' __[a-z0-9_]+_chk@' <<<"$symbols" || fail "no fortified call in the program"
grep -q '^ *GNU_RELRO ' <<<"$(readelf -lW "$program")" || fail "no RELRO segment"
dynamic=$(readelf -dW "$program")
grep -qE 'BIND_NOW|Flags:.* NOW' <<<"$dynamic" || fail "not bound at start (BIND_NOW)"
grep -qE '^ *Type: +DYN ' <<<"$(readelf -hW "$program")" || fail "not a position-independent program"
! grep -qE ' \.comment ' <<<"$(readelf -SW "$program")" || fail "the program keeps its .comment section"
grep -E 'BIND_NOW|FLAGS' <<<"$dynamic"
grep -oE ' __[a-z0-9_]+_chk(_fail)?@' <<<"$symbols" | sort -u | tr -d ' @' | tr '\n' ' ' && echo

echo "== version, changelog and licence"
# The version is that of the newest entry of the changelog, which comes from the history of the main line: an item
# for each of its commits, the newest entry dated by the last one.
changelog=$work/changelog
zcat "$work/unpacked/usr/share/doc/kazura/changelog.Debian.gz" >"$changelog"
packaged=$(dpkg-deb -f "$deb" Version)
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$packaged" ] || fail "version $packaged is not the changelog's"
if [ "$(git -C "$root" rev-parse --is-shallow-repository 2>/dev/null)" = false ]; then
    commits=$(git -C "$root" rev-list --first-parent --count HEAD)
    [ "$(grep -c '^  \* ' "$changelog")" = "$commits" ] || fail "the changelog has not one item a commit ($commits)"
    [ "$(dpkg-parsechangelog -l "$changelog" -S Timestamp)" = "$(git -C "$root" log -1 --format=%ct)" ] ||
        fail "the newest entry is not dated by the last commit"
fi
# The copyright file grants the MIT licence, in the words of LICENSE.
copyright=$work/unpacked/usr/share/doc/kazura/copyright
granted=$(awk 'BEGIN { RS = "" } /^License: MIT\n/' "$copyright" | sed -e '1d' -e 's/^ \.$//' -e 's/^ //')
[ "$granted" = "$(sed -n '/^Permission is/,$p' "$root/LICENSE")" ] ||
    fail "the copyright file's MIT licence is not LICENSE's"

echo "== lintian --pedantic"
# lintian need not be root, and says so when it is. No tag at any level but those the package overrides.
chmod 644 "$deb"
install -d -o "$player" "$work/lintian"
runuser -u "$player" -- env -i HOME="$work/lintian" PATH=/usr/bin:/bin \
    lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" || fail "lintian reports a tag"

# The control file: a synopsis and a paragraph; the libraries computed, with versions, not written by hand.
control=$(dpkg-deb -f "$deb")
description=$(dpkg-deb -f "$deb" Description)
[ "$(head -n 1 <<<"$description")" = "tile-deduction game against computer players" ] ||
    fail "synopsis: $(head -n 1 <<<"$description")"
[ "$(wc -l <<<"$description")" -ge 4 ] || fail "no paragraph under the synopsis: $description"
depends=$(dpkg-deb -f "$deb" Depends)
for library in 'libc6 (>= ' 'libqt6widgets6 (>= ' 'libqt6core6 (>= ' 'libstdc++6 (>= ' qt6-qpa-plugins; do
    grep -qF "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
grep -qx 'Section: games' <<<"$control" || fail "not in the section games"

# Where each file goes, and what of it exists before the install (nothing of it may be left after the purge).
mapfile -t paths < <(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^$')
for path in /usr/games/kazura /usr/share/applications/io.github.kazura_game.kazura.desktop \
    /usr/share/metainfo/io.github.kazura_game.kazura.metainfo.xml \
    /usr/share/icons/hicolor/48x48/apps/io.github.kazura_game.kazura.png \
    /usr/share/icons/hicolor/scalable/apps/io.github.kazura_game.kazura.svg \
    /usr/share/man/man6/kazura.6.gz /usr/share/doc/kazura/copyright /usr/share/doc/kazura/changelog.Debian.gz \
    /usr/share/lintian/overrides/kazura; do
    printf '%s\n' "${paths[@]}" | grep -qx "$path" || fail "the package lacks $path"
done
# The Japanese voice a screen reader speaks with: suggested, with its speech-dispatcher configuration as an example.
grep -q '^Suggests: .*hts-voice-nitech-jp-atr503-m001' <<<"$control" || fail "Suggests lacks the Japanese voice"
printf '%s\n' "${paths[@]}" | grep -qx /usr/share/doc/kazura/examples/open-jtalk-generic.conf ||
    fail "the package lacks the Japanese voice's example configuration"
new=()
for path in "${paths[@]}"; do
    [ -e "$path" ] || new+=("$path")
done

echo "== the same commit from a second checkout"
# Another checkout of the same commit (with what the working tree changes), built at another time in another folder,
# gives the same bytes. The second build takes the first one's choices (build type, compiler and its launcher:
# ccache where the first build has it, the flags of the first configure's environment); its folder lies inside the
# first build's, like it inside its checkout, so that ccache's base folder covers both alike.
if head=$(git -C "$root" rev-parse HEAD 2>/dev/null); then
    second=$(mktemp -d "$build/second-checkout.XXXXXX")
    checkout=$second/kazura
    git clone -q --no-checkout "$root" "$checkout"
    git -C "$checkout" checkout -q --detach "$head"
    while IFS= read -r -d '' file; do
        if [ -e "$root/$file" ]; then
            mkdir -p "$(dirname "$checkout/$file")"
            cp "$root/$file" "$checkout/$file"
        else
            rm -f "$checkout/$file"
        fi
    done < <(git -C "$root" ls-files -z --modified --others --exclude-standard)
    chosen='CMAKE_BUILD_TYPE|CMAKE_CXX_COMPILER(_LAUNCHER)?|CMAKE_CXX_FLAGS|CMAKE_EXE_LINKER_FLAGS|KAZURA_[A-Z_]+'
    mapfile -t choices < <(grep -E "^($chosen):[A-Z]+=" "$build/CMakeCache.txt" | grep -vE '^[^=]*:(INTERNAL|STATIC)=')
    cmake -S "$checkout" -B "$checkout/build" "${choices[@]/#/-D}" >"$second/configure.log" 2>&1 ||
        { cat "$second/configure.log"; fail "the second checkout does not configure"; }
    started=$SECONDS
    other=$(KAZURA_BUILD_DIR=$checkout/build bash "$checkout/scripts/package.sh" 2>"$second/build.log") ||
        { tail -n 30 "$second/build.log"; fail "the second checkout does not build its package"; }
    echo "built and packed in $((SECONDS - started)) s: $other"
    sha256sum "$package" "$other"
    if ! cmp "$package" "$other"; then
        mkdir "$second/a" "$second/b"
        dpkg-deb -R "$package" "$second/a"
        dpkg-deb -R "$other" "$second/b"
        diff -rq "$second/a" "$second/b" || true
        fail "two checkouts of the same commit give different packages"
    fi
else
    echo "not a git checkout: no second checkout to build"
fi

echo "== install"
installed=1
apt-get install -y -o DPkg::Lock::Timeout=120 "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
launcher=/usr/share/applications/io.github.kazura_game.kazura.desktop
desktop-file-validate "$launcher" || fail "the launcher is rejected"
grep -qx 'Exec=/usr/games/kazura' "$launcher" || fail "the launcher does not start /usr/games/kazura"
appstreamcli validate --no-net /usr/share/metainfo/io.github.kazura_game.kazura.metainfo.xml >/dev/null ||
    fail "the metadata is rejected"
zcat /usr/share/man/man6/kazura.6.gz | grep -q '^\.SH FILES' || fail "the manual page does not read"

# As the player would start it: his own home, no session bus (so nothing is started on one), a runtime folder
# of the test's own.
as() {
    local user=$1 home=$2
    shift 2
    install -d -o "$user" -m 700 "$home" "$home.run"
    runuser -u "$user" -- env -i HOME="$home" XDG_RUNTIME_DIR="$home.run" PATH=/usr/local/bin:/usr/bin:/bin:/usr/games \
        LANG=C.UTF-8 DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" "$@"
}
# A copy the player can read wherever the sources are (a clone in root's home is not his to read).
install -m 644 "$root/tests/play_installed_game.sh" "$work/"
for user in "$player" root; do
    home=$work/home-$user
    record=$home/.local/share/KAZURA/KIROKU.txt
    printed=$(as "$user" "$home" kazura --version) || fail "kazura --version as $user"
    [ "$printed" = "KAZURA $version" ] || fail "kazura --version as $user printed: $printed"
    as "$user" "$home" xvfb-run -a bash "$work/play_installed_game.sh" "$record" "$beside" ||
        fail "a game played as $user"
    [ ! -e "$beside" ] || fail "the game played as $user wrote its record beside the program: $beside"
    [ "$(stat -c %U "$record")" = "$user" ] || fail "the record $record is not $user's"
    echo "record of $user after a game: $record"
done

echo "== dpkg -L kazura"
dpkg -L kazura

echo "== purge"
apt-get purge -y -o DPkg::Lock::Timeout=120 kazura >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get purge"; }
installed=""
status=$(dpkg-query -W -f='${db:Status-Status}' kazura 2>/dev/null) || true
[ -z "$status" ] || [ "$status" = not-installed ] || fail "after the purge dpkg still knows kazura: $status"
for path in "${new[@]}"; do
    [ ! -e "$path" ] || fail "left after the purge: $path"
done
! compgen -G '/var/lib/dpkg/info/kazura.*' >/dev/null || fail "dpkg's own files of kazura are left"
echo "installed, played as $player and root, purged without a trace"
