#!/usr/bin/env bash
# Plays one game of the installed kazura by keys under the X server of $DISPLAY, as a player would: deals with
# Ctrl+N, presses 1 to 7 over and over (a key out of turn is ignored) until a record file appears where it should
# or where it must not, then quits with Ctrl+Q. The player's remembered pace is the fastest (a quarter of a
# second a bubble), so a game takes seconds. Usage: play_installed_game.sh RECORD_FILE [WRONG_PLACE...]
set -euo pipefail
records=("$@")

fail() { echo "FAIL: $*" >&2; exit 1; }

# The pace a player chose in an earlier game, as the game saves it in the user's settings file.
mkdir -p "$HOME/.config/KAZURA"
printf '[General]\npace=250\n' >"$HOME/.config/KAZURA/kazura.conf"
kazura --lang en &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$game" --name '^KAZURA' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before it showed a window"
    sleep 0.1
done
[ -n "$window" ] || fail "no window within 20 s"
# No window manager gives the focus here: the keys go to the window that has it. A window just shown may not
# take it yet.
for _ in $(seq 50); do
    xdotool windowfocus "$window" 2>/dev/null && [ "$(xdotool getwindowfocus)" = "$window" ] && break
    sleep 0.1
done
[ "$(xdotool getwindowfocus)" = "$window" ] || fail "the window does not take the focus"
xdotool key ctrl+n

end=$((SECONDS + 120))
saved() {
    local record
    for record in "${records[@]}"; do
        [ ! -e "$record" ] || return 0
    done
    return 1
}
until saved; do
    [ "$SECONDS" -lt "$end" ] || fail "no record ${records[*]} within 120 s of the deal"
    kill -0 "$game" 2>/dev/null || fail "the game ended during play"
    xdotool key --delay 20 1 2 3 4 5 6 7
done

xdotool key ctrl+q
for _ in $(seq 100); do
    kill -0 "$game" 2>/dev/null || { wait "$game" && exit 0; fail "the game quit with status $?"; }
    sleep 0.1
done
fail "the game did not quit on Ctrl+Q"
