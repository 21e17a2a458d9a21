#!/usr/bin/env bash
# The game log and the notes beside the board on real screens: for each screen size (and scale) the game meets, an
# X server of that size (Xvfb) with a window manager (openbox) that centres the main window, a game dealt and a few
# numbers declared by keys, then Ctrl+L and Ctrl+D as a player presses them. The window manager's frames, as the X
# server has them, must not overlap: neither side window covers the main window or the other, and both lie inside
# the screen. With --screenshots DIR, a picture of each screen is written there too.
# Usage: side_windows.sh GAME SCREENSHOT_TOOL [--screenshots DIR]
set -u
game=$1
grabber=$2
shots=
[ "${3:-}" = --screenshots ] && shots=$4 && mkdir -p "$shots"

for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (bash scripts/test.sh installs it)"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kazura-side-windows-XXXXXX")
pids=()
# Ends what this check started, and only that.
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    pids=()
}
trap 'finish; rm -rf "$work"' EXIT

# The frame of a window as the window manager drew it: left top width height.
frame() {
    local info extents left right top bottom
    info=$(xwininfo -id "$1") || return 1
    local x y w h
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# True when two frames "l t w h" share a pixel.
overlap() {
    local a=($1) b=($2)
    ((a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3]))
}

# The window of the game with this title, once it is mapped.
window() {
    for _ in $(seq 100); do
        local found
        found=$(xdotool search --all --onlyvisible --pid "$2" --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# Frames of the three windows, once they stay where they are.
settled() {
    local last= now
    for _ in $(seq 40); do
        now="$(frame "$1") / $(frame "$2") / $(frame "$3")"
        [ "$now" = "$last" ] && { echo "$now"; return 0; }
        last=$now
        sleep 0.25
    done
    echo "$last"
}

failures=0
check() {
    local size=$1 scale=$2 lang=$3
    local width=${size%x*} height=${size#*x}
    local session=$work/$size-$scale
    mkdir -p "$session/config" "$session/data" "$session/records"
    Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp -noreset 5>"$session/display" 2>"$session/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$session/display" ] && break; sleep 0.1; done
    [ -s "$session/display" ] || { echo "FAIL $size: Xvfb did not start"; failures=$((failures + 1)); finish; return; }
    export DISPLAY=:$(head -n 1 "$session/display")
    for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    HOME=$session XDG_CONFIG_HOME=$session/config openbox --sm-disable >"$session/openbox.log" 2>&1 &
    pids+=($!)
    sleep 0.5
    HOME=$session XDG_CONFIG_HOME=$session/config XDG_DATA_HOME=$session/data QT_QPA_PLATFORM=xcb \
        QT_SCALE_FACTOR=$scale "$game" --lang "$lang" --seed 2026 --pause-ms 0 --records "$session/records" \
        >"$session/game.log" 2>&1 &
    local pid=$!
    pids+=($pid)
    local main log notes
    main=$(window KAZURA "$pid") || { echo "FAIL $size: no main window"; failures=$((failures + 1)); finish; return; }
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
    # A deal, three declarations, the log and the notes, and a hint in them: as a player's keys.
    xdotool key --window "$main" ctrl+n
    sleep 0.3
    for number in 1 2 3; do xdotool key --window "$main" "$number"; sleep 0.3; done
    xdotool key --window "$main" ctrl+l
    local logTitle="KAZURA経過" notesTitle="KAZURA推理メモ"
    [ "$lang" = en ] && logTitle="KAZURA Game Log" notesTitle="KAZURA Notes"
    log=$(window "$logTitle" "$pid") || { echo "FAIL $size: no game log"; failures=$((failures + 1)); finish; return; }
    xdotool key --window "$log" ctrl+d
    notes=$(window "$notesTitle" "$pid") || { echo "FAIL $size: no notes"; failures=$((failures + 1)); finish; return; }
    xdotool key --window "$notes" h
    local frames
    frames=$(settled "$main" "$log" "$notes")
    local mainFrame=${frames%% / *} rest=${frames#* / }
    local logFrame=${rest%% / *} notesFrame=${rest#* / }
    echo "$size at ${scale}x: screen 0 0 $width $height; main $mainFrame; log $logFrame; notes $notesFrame"
    local problem=
    for side in "log $logFrame" "notes $notesFrame"; do
        local name=${side%% *} f=(${side#* })
        ((f[0] >= 0 && f[1] >= 0 && f[0] + f[2] <= width && f[1] + f[3] <= height)) ||
            problem+=" the $name leaves the screen;"
        overlap "${f[*]}" "$mainFrame" && problem+=" the $name covers the main window;"
    done
    overlap "$logFrame" "$notesFrame" && problem+=" the log and the notes overlap;"
    if [ -n "$problem" ]; then
        echo "FAIL $size at ${scale}x:$problem"
        failures=$((failures + 1))
    fi
    if [ -n "$shots" ]; then
        QT_QPA_PLATFORM=xcb "$grabber" --screen "$shots/side-windows-$size-$lang.png" >/dev/null ||
            { echo "FAIL $size: no screenshot"; failures=$((failures + 1)); }
    fi
    finish
}

check 1280x1024 1 en
check 1366x768 1 ja
check 1680x1050 1 en
check 1920x1080 1 en
check 2560x1440 2 en
[ "$failures" -eq 0 ] || exit 1
echo "PASS: the log and the notes stand beside the main window on every screen"
