#!/usr/bin/env bash
# Installs the game into a temporary prefix and checks what a desktop needs: program, launcher, metadata, icons.
# Usage: test_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/kazura" ] || fail "program not installed"

launchers=("$prefix"/share/applications/*.desktop)
[ ${#launchers[@]} -eq 1 ] && [ -f "${launchers[0]}" ] || fail "not one launcher: ${launchers[*]}"
desktop=${launchers[0]}
app_id=$(basename "$desktop" .desktop)
[[ $app_id =~ ^[a-z0-9_]+(\.[a-z0-9_]+){2,}$ ]] || fail "launcher name $app_id is not a reverse-DNS id"
desktop-file-validate "$desktop" || fail "launcher rejected"
for key in 'Name\[ja\]' 'Comment\[ja\]' 'Exec=kazura$' "Icon=$app_id\$" 'Categories=Game;'; do
    grep -q "^$key" "$desktop" || fail "launcher lacks $key"
done

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no $metainfo"
appstreamcli validate --no-net "$metainfo" || fail "metadata rejected"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "metadata names another launcher"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 16 32 48 64 128; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$icon" ] || fail "no $size px icon"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$size px icon is $(png_size "$icon")"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "no scalable icon"
echo "installed and valid: $app_id"
