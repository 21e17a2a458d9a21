#!/usr/bin/env bash
# The real game against faults in its settings file and record folder and against another user's doing, under
# Xvfb: for each case, the seconds until the window shows and from Ctrl+Q until the game has ended (or "hangs"
# when it has not within ten seconds), the peak memory, the lines it printed on standard error, and whether
# what was planted was left as it was. Every case has a home, program folder and devices of its own in a
# temporary folder; the cases of another user need root.
# Usage: bench/settings-faults.sh [PROGRAM] [CASE...]   (PROGRAM: a kazura binary, by default the build's)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAZURA_BUILD_DIR:-$root/build}
program=${1:-$build/bin/kazura}
shift || true
wanted=("$@")
for tool in Xvfb xdotool setfacl; do
    command -v "$tool" >/dev/null || { echo "needs $tool (bash scripts/test.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
display=:$((70 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1
otherUser=64123

# What is at a path, without following a link: kind, mode, owner, size or target, and a digest of a small file.
snapshot() {
    local path
    for path in "$@"; do
        if [ -L "$path" ]; then
            printf '%s link %s;' "$path" "$(readlink "$path")"
        elif [ -e "$path" ]; then
            printf '%s %s;' "$path" "$(stat -c '%F %a %u %s' "$path")"
            if [ -f "$path" ] && [ "$(stat -c %s "$path")" -lt 65536 ]; then md5sum <"$path" | cut -c1-8; fi
        else
            printf '%s none;' "$path"
        fi
    done
}

# A record of 9999 games with two players, all won: forged, but well formed.
forgedRecord() {
    {
        printf '9999\r\n0\r\n0\r\n0\r\n9999\r\n'
        for _ in $(seq 23); do printf '0\r\n'; done
        printf '" 0\x93\x5F"\r\n""\r\n""\r\n""\r\n'
    } >"$1"
}

# Each case plants what it tests in $home (the player's) and $dir (beside it), and names what must stay as it
# was in `watch`.
setupCase() {
    local conf=$home/.config/KAZURA
    mkdir -p "$conf"
    watch=()
    case $1 in
    baseline) ;;
    pipe-at-lock) mkfifo "$conf/kazura.conf.lock"; watch=("$conf/kazura.conf.lock") ;;
    zero-link-at-lock)
        mknod "$dir/zero" c 1 5
        ln -s "$dir/zero" "$conf/kazura.conf.lock"
        watch=("$conf/kazura.conf.lock" "$dir/zero") ;;
    folder-at-lock) mkdir "$conf/kazura.conf.lock"; watch=("$conf/kazura.conf.lock") ;;
    stale-lock-pipe-at-rmlock)
        printf '99999\nkazura\nelsewhere\n' >"$conf/kazura.conf.lock"
        mkfifo "$conf/kazura.conf.lock.rmlock"
        watch=("$conf/kazura.conf.lock.rmlock") ;;
    pipe-at-file) mkfifo "$conf/kazura.conf"; watch=("$conf/kazura.conf") ;;
    zero-link-at-file)
        mknod "$dir/zero" c 1 5
        ln -s "$dir/zero" "$conf/kazura.conf"
        watch=("$conf/kazura.conf" "$dir/zero") ;;
    link-to-own-file)
        echo "the player's own notes" >"$home/notes.txt"
        ln -s ../../notes.txt "$conf/kazura.conf"
        watch=("$conf/kazura.conf" "$home/notes.txt") ;;
    huge-geometry) printf '[log]\nopen=true\ngeometry=-49500, -49500, 100000, 100000\n' >"$conf/kazura.conf" ;;
    file-1GiB) truncate -s 1G "$conf/kazura.conf" ;;
    file-3GiB) truncate -s 3G "$conf/kazura.conf" ;;
    unknown-key) printf '[General]\npace=500\ncolour=red\n' >"$conf/kazura.conf" ;;
    line-without-equals) printf '[General]\npace\n' >"$conf/kazura.conf" ;;
    acl-on-record-folder)
        chmod 555 "$dir/bin" # the record goes to the data folder
        mkdir -p -m 700 "$home/.local/share/KAZURA"
        forgedRecord "$home/.local/share/KAZURA/KIROKU.txt"
        setfacl -m "u:$otherUser:rwx" "$home/.local/share/KAZURA"
        watch=("$home/.local/share/KAZURA/KIROKU.txt") ;;
    shared-parent-of-record-folder)
        chmod 555 "$dir/bin"
        mkdir -p -m 700 "$home/.local/share/KAZURA"
        chmod 777 "$home/.local/share"
        forgedRecord "$home/.local/share/KAZURA/KIROKU.txt"
        watch=("$home/.local/share/KAZURA/KIROKU.txt") ;;
    root-user-home-link-to-root-file | root-user-home-link-to-device)
        [ "$(id -u)" -eq 0 ] || return 1
        if [ "$1" = root-user-home-link-to-device ]; then
            mknod -m 666 "$dir/target" c 1 3
        else
            echo "root's own" >"$dir/target"
            chmod 600 "$dir/target"
        fi
        ln -s "$dir/target" "$conf/kazura.conf"
        chown -hR "$otherUser:$otherUser" "$home"
        watch=("$dir/target" "$conf/kazura.conf") ;;
    quit-question)
        mkdir "$dir/bin/KIROKU.txt.saving" # in the way of every save of the record
        printf '[General]\npace=250\n' >"$conf/kazura.conf" ;;
    *) return 1 ;;
    esac
}

peakOf() { # pid -> the highest VmHWM (KiB) seen while it runs, into $dir/peak
    local pid=$1 peak=0 now
    while [ -e "/proc/$pid/status" ]; do
        now=$(awk '/^VmHWM/{print $2}' "/proc/$pid/status" 2>/dev/null)
        [ -n "$now" ] && [ "$now" -gt "$peak" ] && peak=$now
        sleep 0.05
    done
    echo "$peak" >"$dir/peak"
}

visibleWindows() { xdotool search --onlyvisible --pid "$1" --name '^KAZURA' 2>/dev/null; }

press() { # window keys...
    local window=$1
    shift
    xdotool windowfocus "$window" 2>/dev/null
    xdotool key "$@"
}

# Plays until the record's failed save is shown, closes that message, quits, and answers "quit without saving"
# to each question; prints how many questions came.
questionsAtQuit() {
    local pid=$1 main=$2 questions=0 end window
    press "$main" ctrl+n
    end=$((SECONDS + 120))
    while [ "$(visibleWindows "$pid" | wc -l)" -lt 2 ] && [ "$SECONDS" -lt "$end" ]; do
        press "$main" 1 2 3 4 5 6 7
    done
    window=$(visibleWindows "$pid" | grep -vx "$main" | head -n 1)
    [ -n "$window" ] && press "$window" Return
    sleep 0.5
    press "$main" ctrl+q
    end=$((SECONDS + 10))
    while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$end" ]; do
        window=$(visibleWindows "$pid" | grep -vx "$main" | head -n 1)
        if [ -n "$window" ]; then
            questions=$((questions + 1))
            press "$window" Escape
            sleep 0.5
        fi
        sleep 0.1
    done
    echo "$questions"
}

runCase() {
    local name=$1
    dir=$work/$name
    home=$dir/home
    mkdir -p "$dir/bin" "$home"
    chmod 711 "$dir"
    mkdir -m 700 "$dir/run"
    cp "$program" "$dir/bin/kazura"
    if ! setupCase "$name"; then
        printf '%-34s (skipped)\n' "$name"
        return
    fi
    local before started shown="-" quit="-" questions="" pid window
    before=$(snapshot "${watch[@]}")
    started=$(date +%s%N)
    env -i HOME="$home" DISPLAY="$display" PATH=/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR="$dir/run" \
        QT_QPA_PLATFORM=xcb "$dir/bin/kazura" --lang en 2>"$dir/stderr" &
    pid=$!
    peakOf "$pid" &
    local sampler=$!
    for _ in $(seq 1200); do
        window=$(visibleWindows "$pid" | head -n 1)
        [ -n "$window" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ -n "$window" ]; then
        shown=$(awk -v a="$started" -v b="$(date +%s%N)" 'BEGIN{printf "%.1fs", (b - a) / 1e9}')
        sleep 0.5
        if [ "$name" = quit-question ]; then
            questions=" questions at quit: $(questionsAtQuit "$pid" "$window")"
            quit="ended"
            kill -0 "$pid" 2>/dev/null && quit="hangs"
        else
            # A message about the record shown at the start is read and closed first, as a player would.
            local box asked
            box=$(visibleWindows "$pid" | grep -vx "$window" | head -n 1)
            if [ -n "$box" ]; then
                press "$box" Return
                sleep 0.5
            fi
            asked=$(date +%s%N)
            press "$window" ctrl+q
            for _ in $(seq 200); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.05
            done
            if kill -0 "$pid" 2>/dev/null; then
                quit="hangs"
            else
                quit=$(awk -v a="$asked" -v b="$(date +%s%N)" 'BEGIN{printf "%.2fs", (b - a) / 1e9}')
            fi
        fi
    fi
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    wait "$sampler" 2>/dev/null
    local kept="kept"
    [ "$(snapshot "${watch[@]}")" = "$before" ] || kept="CHANGED: $(snapshot "${watch[@]}")"
    [ ${#watch[@]} -gt 0 ] || kept="-"
    local lines saved=""
    lines=$(grep -c . "$dir/stderr")
    if [ "$name" = huge-geometry ] && [ -f "$home/.config/KAZURA/kazura.conf" ]; then
        saved=" saved: $(grep -m1 geometry "$home/.config/KAZURA/kazura.conf")"
    fi
    printf '%-34s shown %6s  quit %6s  peak %4d MB  stderr %d line(s)  planted: %s%s%s\n' "$name" "$shown" "$quit" \
        $(($(cat "$dir/peak") / 1024)) "$lines" "$kept" "$questions" "$saved"
    sed 's/^/    | /' "$dir/stderr" | cut -c1-220 | head -n 3
}

cases=(baseline pipe-at-lock zero-link-at-lock folder-at-lock stale-lock-pipe-at-rmlock pipe-at-file zero-link-at-file
    link-to-own-file huge-geometry file-1GiB file-3GiB unknown-key line-without-equals acl-on-record-folder
    shared-parent-of-record-folder root-user-home-link-to-root-file root-user-home-link-to-device quit-question)
[ ${#wanted[@]} -gt 0 ] && cases=("${wanted[@]}")
echo "program: $program"
for name in "${cases[@]}"; do
    runCase "$name"
done
