#!/usr/bin/env bash
# Runs one desktop check in a session of its own, so that it can see and end only what it started and leaves
# nothing behind: its own PID, mount and network namespaces (with a user namespace when not root), /tmp, home and
# runtime folders, D-Bus session bus, X server (Xvfb), and a speech output that needs no sound card or sound
# server: speech-dispatcher, configured in the session's own folder, plays through ALSA's file plugin into
# speech_sink.py at real speed.
# Everything the check started ends with it, speech-dispatcher included. The session's folder (Orca's log among
# it) is kept when the check fails. Exit 77 (skipped) only where no namespace or session bus can be made.
# With --locale, the session runs in that locale (LANG; C.UTF-8 otherwise), compiled into KAZURA_LOCALES (or the
# session's folder) when the system has not got it; a Japanese one speaks Japanese with Open JTalk, as a player's
# speech-dispatcher does with docs/speech-dispatcher/open-jtalk-generic.conf.
# Usage: session.sh [--locale NAME] COMMAND...
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [ "${1:-}" != --inside ]; then
    locale=C.UTF-8
    if [ "${1:-}" = --locale ]; then
        locale=$2
        shift 2
    fi
    for tool in unshare dbus-run-session Xvfb xdotool; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (bash scripts/test.sh installs it)"; exit 1; }
    done
    # Its own network namespace too: X and D-Bus listen on abstract sockets, which a shared one would let two
    # sessions' displays of the same number mix up.
    namespace=(unshare --pid --fork --mount-proc --net --kill-child)
    [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --pid --fork --mount-proc --net --kill-child)
    "${namespace[@]}" true 2>/dev/null || { echo "SKIP: this system allows no PID namespace (${namespace[*]})"; exit 77; }
    work=$(mktemp -d "${TMPDIR:-/tmp}/kazura-session-XXXXXX")
    # The namespace's first process is the shell below; when it ends, the kernel ends every process left in it.
    "${namespace[@]}" -- bash "${BASH_SOURCE[0]}" --inside "$work" "$locale" "$@"
    status=$?
    if [ "$status" -eq 0 ] || [ "$status" -eq 77 ]; then
        rm -rf "$work"
    else
        echo "The session's folder, with Orca's and speech-dispatcher's logs: $work"
    fi
    exit "$status"
fi

work=$2
locale=$3
shift 3
# A /tmp of its own: the X server's lock files and sockets live there, and Xvfb takes a lock whose process it
# cannot see from this namespace for a stale one; in the shared /tmp it would remove other X servers' locks. What
# the session must still reach in the old /tmp stays where it was: its folder, and the sources, build and programs
# it runs when they live there (a checkout in /tmp), each through a descriptor opened before the new /tmp hides it.
declare -A kept=()
for path in "$work" "$PWD" "$@"; do
    [[ $path == /tmp/?* ]] || continue
    rest=${path#/tmp/}
    top=/tmp/${rest%%/*}
    [ -d "$top" ] && [ -z "${kept[$top]:-}" ] || continue
    exec {fd}<"$top"
    kept[$top]=$fd
done
mount -t tmpfs -o mode=1777 kazura-session-tmp /tmp || { echo "FAIL: cannot give the session its own /tmp"; exit 1; }
for top in "${!kept[@]}"; do
    mkdir -p "$top" && mount --no-canonicalize --bind "/proc/self/fd/${kept[$top]}" "$top" ||
        { echo "FAIL: cannot reach $top"; exit 1; }
    exec {kept[$top]}<&-
done
dbus-run-session -- true 2>/dev/null || { echo "SKIP: no session bus can start here"; exit 77; }
chmod 700 "$work"
# The checks import one another: Python keeps no caches beside the sources.
export PYTHONDONTWRITEBYTECODE=1
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
    XDG_RUNTIME_DIR=$work/runtime LANG=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" \
    "$work/logs"
chmod 700 "$XDG_RUNTIME_DIR"

# A locale the system has not got is compiled once, as a player of that language has it installed.
if [ "$locale" != C.UTF-8 ] && ! locale -a | grep -qix "$(sed 's/UTF-8$/utf8/' <<<"$locale")"; then
    locales=${KAZURA_LOCALES:-$work/locales}
    if [ ! -e "$locales/$locale/LC_CTYPE" ]; then
        mkdir -p "$locales"
        made=$(mktemp -d "$locales/.making-XXXXXX")
        localedef -i "${locale%%.*}" -f "${locale#*.}" "$made/$locale" >"$work/logs/localedef.log" 2>&1 ||
            { echo "FAIL: localedef could not make $locale: $(tail -n 3 "$work/logs/localedef.log")"; exit 1; }
        # Another session may have made it meanwhile: the first one's stays.
        mv -T "$made/$locale" "$locales/$locale" 2>/dev/null || true
        rm -rf "$made"
    fi
    export LOCPATH=$locales
fi
export LANG=$locale

# Japanese is spoken by Open JTalk through the generic module, with the configuration a player is given.
japaneseVoice=""
if [[ $locale == ja_* ]]; then
    command -v open_jtalk >/dev/null && command -v sox >/dev/null && [ -d /var/lib/mecab/dic/open-jtalk/naist-jdic ] &&
        [ -d /usr/share/hts-voice/nitech-jp-atr503-m001 ] ||
        { echo "FAIL: Open JTalk with its dictionary and voice is not installed (bash scripts/test.sh installs it)"; exit 1; }
    # As given to players, but for its log of each text it hands Open JTalk, which the checks read.
    sed 's/^Debug 0$/Debug 1/' "$here/../../docs/speech-dispatcher/open-jtalk-generic.conf" \
        >"$XDG_CONFIG_HOME/speech-dispatcher/modules/open-jtalk-generic.conf"
    japaneseVoice='AddModule "open-jtalk" "sd_generic" "open-jtalk-generic.conf"
LanguageDefaultModule "ja" "open-jtalk"'
fi

# speech-dispatcher finds this configuration in the session's own config folder, so the player's is never read
# or changed; its log is where the checks look for a speech output that failed.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/logs"
AudioOutputMethod "alsa"
AudioALSADevice "default"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
$japaneseVoice
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
Include "/etc/speech-dispatcher/clients/*.conf"
EOF
# ALSA reads ~/.asoundrc after the system's configuration: the default device is the file plugin, whose
# stream goes through a named pipe into the reader, which runs for the whole session (the null device under it
# only completes the plugin chain).
export KAZURA_SESSION_LOGS=$work/logs
mkfifo "$work/sound"
/usr/bin/python3 "$here/speech_sink.py" "$work/sound" &
cat >"$HOME/.asoundrc" <<EOF
pcm.!default {
    type file
    slave.pcm "null"
    file "$work/sound"
    format "wav"
}
EOF

# Xvfb takes the first free display of the session's own /tmp and network namespace. -noreset: an X server resets
# when its last client leaves, and refuses the next one while it does; a check whose first client (a probe, the
# accessibility bus setting its property) has just left would see its game refused the display.
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp -noreset 4>"$work/display" 2>"$work/logs/xvfb.log" &
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 $! 2>/dev/null || { echo "FAIL: Xvfb did not start: $(tail -n 3 "$work/logs/xvfb.log")"; exit 1; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start within 10 s"; exit 1; }
xvfb=$!
export DISPLAY=:$(head -n 1 "$work/display")
# A client must get through before the check starts one that does not try again.
for _ in $(seq 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    kill -0 "$xvfb" 2>/dev/null || { echo "FAIL: Xvfb ended: $(tail -n 3 "$work/logs/xvfb.log")"; exit 1; }
    sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "FAIL: no client could open the display $DISPLAY within 10 s"; exit 1; }

# speech-dispatcher is up before Orca asks for it: Orca kills itself when its start takes over 10 s, and
# starting the synthesizer alone can take that long on a busy machine.
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket --socket-path default \
    >/dev/null 2>&1 &
speechd=$!
for _ in $(seq 600); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    kill -0 "$speechd" 2>/dev/null ||
        { echo "FAIL: speech-dispatcher ended: $(tail -n 3 "$work/logs/speech-dispatcher.log")"; exit 1; }
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] || { echo "FAIL: speech-dispatcher did not start within 60 s"; exit 1; }
dbus-run-session -- "$@"
status=$?
# A failed check says whether its X server was still there, which a refused display alone does not tell.
[ "$status" -eq 0 ] || kill -0 "$xvfb" 2>/dev/null || echo "Xvfb had ended: $(tail -n 3 "$work/logs/xvfb.log")"
exit "$status"
