#!/usr/bin/env bash
# Brings a copy of the English translation up to date with the sources and compiles it: every text must
# already be there, and translated.
# Usage: test_translation_file.sh LUPDATE LRELEASE SOURCE_DIR
set -euo pipefail
lupdate=$1 lrelease=$2 root=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/assets/translations/kazura_en.ts" "$work/kazura_en.ts"
(cd "$root" && "$lupdate" -I . -source-language ja -target-language en -locations none -no-obsolete ui play web/src/texts.js \
    -ts "$work/kazura_en.ts") >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; exit 1; }
grep -q '(0 new ' "$work/lupdate.log" || { echo "FAIL: texts not in the translation:"; cat "$work/lupdate.log"; exit 1; }
"$lrelease" "$work/kazura_en.ts" -qm "$work/kazura_en.qm" | tee "$work/lrelease.log"
grep -Eq '\(([0-9]+) finished and 0 unfinished\)' "$work/lrelease.log" || { echo "FAIL: unfinished translations"; exit 1; }
! grep -q 'untranslated' "$work/lrelease.log" || { echo "FAIL: untranslated texts"; exit 1; }
echo "translation complete"
