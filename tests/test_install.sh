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
# The MIT licence goes with every copy.
cmp -s "$prefix/share/doc/kazura/LICENSE" "$(dirname "$0")/../LICENSE" || fail "the licence is not installed"

launchers=("$prefix"/share/applications/*.desktop)
[ ${#launchers[@]} -eq 1 ] && [ -f "${launchers[0]}" ] || fail "not one launcher: ${launchers[*]}"
desktop=${launchers[0]}
app_id=$(basename "$desktop" .desktop)
[[ $app_id =~ ^[a-z0-9_]+(\.[a-z0-9_]+){2,}$ ]] || fail "launcher name $app_id is not a reverse-DNS id"
desktop-file-validate "$desktop" || fail "launcher rejected"
# The launcher names the installed program by its full path: a menu need not have the prefix's bin on PATH.
grep -qx "Exec=$prefix/bin/kazura" "$desktop" || fail "launcher's Exec is not $prefix/bin/kazura: $(grep ^Exec= "$desktop")"
for key in 'Name\[ja\]' 'Comment\[ja\]' "Icon=$app_id\$" 'Categories=Game;'; do
    grep -q "^$key" "$desktop" || fail "launcher lacks $key"
done

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no $metainfo"
appstreamcli validate --no-net "$metainfo" || fail "metadata rejected"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "metadata names another launcher"
grep -q '<summary>' "$metainfo" && grep -q '<summary xml:lang="ja">' "$metainfo" || fail "metadata lacks a summary"
# The game is played with the keyboard alone as well as with the mouse: the metadata says both.
for control in keyboard pointing; do
    grep -q "<control>$control</control>" "$metainfo" || fail "metadata does not declare $control control"
done

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 16 32 48 64 128; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$icon" ] || fail "no $size px icon"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$size px icon is $(png_size "$icon")"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "no scalable icon"

# The screenshot the metadata names is installed too, at the size the metadata gives.
screenshot=$prefix/share/kazura/screenshots/main.png
[ -f "$screenshot" ] || fail "no screenshot"
image=$(grep -o '<image type="source"[^<]*</image>' "$metainfo") || fail "metadata has no screenshot"
[[ $image =~ width=\"([0-9]+)\"\ height=\"([0-9]+)\".*/main\.png\</image\> ]] || fail "screenshot entry: $image"
[ "$(png_size "$screenshot")" = "${BASH_REMATCH[1]}x${BASH_REMATCH[2]}" ] || fail "screenshot is $(png_size "$screenshot")"

# The manual page: its name section, options, files and keys; groff reads it without a warning.
manual=$prefix/share/man/man6/kazura.6
[ -f "$manual" ] || fail "no manual page"
for section in NAME SYNOPSIS OPTIONS KEYS FILES; do
    grep -q "^\.SH $section" "$manual" || fail "manual page lacks $section"
done
grep -q 'KIROKU.txt' "$manual" || fail "manual page does not say where the record is"
# As read: every option the installed program's help lists, every key, and the installed game's record folder.
text=$(groff -man -Tascii -P-cbou -rHY=0 -rLL=1000n "$manual" 2>/dev/null)
options=$("$prefix/bin/kazura" --lang en --help | grep -oE -- '(^| )--?[a-z][a-z-]*' | tr -d ' ' | sort -u)
[ -n "$options" ] || fail "kazura --help lists no option"
for option in $options; do
    grep -qe "$option\b" <<<"$text" || fail "manual page does not list $option"
done
for key in '1 to 7' Tab Shift+Tab Left Right Space Enter Ctrl+N Ctrl+Q F1 Escape Alt+G Alt+O Alt+H; do
    grep -qF -- "$key" <<<"$text" || fail "manual page does not list the key $key"
done
grep -qF 'An installed game keeps it in the user'"'"'s data folder' <<<"$text" &&
    grep -qF '~/.local/share/KAZURA/KIROKU.txt' <<<"$text" || fail "manual page does not say where an installed game keeps the record"
if command -v groff >/dev/null; then
    warnings=$(groff -man -Tutf8 -ww -z "$manual" 2>&1)
    [ -z "$warnings" ] || fail "manual page: $warnings"
fi
echo "installed and valid: $app_id"
