#!/usr/bin/env bash
# How well speech keeps up at the default pace, heard with Orca: a whole seeded game of five players (or as given)
# played by keys at the default pace in each language, as the Orca test plays its first round, Japanese in a
# ja_JP.UTF-8 session spoken by Open JTalk. For each round, from the human's declaration to their next turn, it
# prints the board's time against a sighted player's (one second a bubble), the sound heard against the board's,
# how long after the board gave the turn it had all been heard, and the words as heard against the speaking-time
# rule's time for them; then the medians. Takes a few minutes a language; take it on a quiet machine (uptime).
# Needs the test tools (bash scripts/test.sh installs them) and a build.
# Usage: bench/orca_pace.sh [PLAYERS] [LANGUAGE...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAZURA_BUILD_DIR:-$root/build}
players=${1:-5}
shift || true
languages=("${@:-ja}")
[ $# -gt 0 ] || languages=(ja en)
cmake --build "$build" --target kazura-testgame expected_speech >/dev/null
status=0
echo "load: $(uptime)"
for language in "${languages[@]}"; do
    echo "== $language, $players players, every round at the default pace"
    out=$build/orca-pace-$language.txt
    locale=()
    [ "$language" != ja ] || locale=(--locale ja_JP.UTF-8)
    KAZURA_LOCALES=$build/tests/session-locales bash "$root/tests/atspi/session.sh" "${locale[@]}" /usr/bin/python3 \
        "$root/tests/orca/orca_check.py" "$build/tests/kazura-testgame" "$build/tests/expected_speech" "$language" \
        "$players" all 1200 >"$out" 2>&1 || status=1
    # The rounds measured, and why the game did not end as the test wants when it did not (all output in $out).
    grep -E '^(round|median|AssertionError|SpeechFailed)' "$out" || tail -n 5 "$out"
done
exit "$status"
