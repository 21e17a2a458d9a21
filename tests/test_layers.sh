#!/usr/bin/env bash
# Each layer includes only the layers below it: engine <- players <- play <- records <- ui <- harness <- tools, bench,
# tests; engine, players and play are standard C++ without Qt; inside ui/: game <- common <- board, speech, side,
# dialogs, results (none of which includes another) <- main.
# Usage: test_layers.sh SOURCE_DIR CXX
set -uo pipefail
src=$(cd "$1" && pwd)
cxx=${2:-c++}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Prints the "…" includes of the files under a folder that start with one of the given prefixes.
includes_of() {
    local folder=$1
    shift
    local pattern
    pattern=$(printf '|%s' "$@")
    grep -rnE "^#include \"(${pattern:1})" "$src/$folder" --include='*.h' --include='*.cpp' || true
}

bad=$(includes_of engine players/ play/ records/ ui/ harness/ tools/ tests/ bench/)
[ -z "$bad" ] || fail "engine/ looks up: $bad"
bad=$(grep -rnE '^#include <(Q|qt)' "$src/engine" "$src/players" "$src/play" || true)
[ -z "$bad" ] || fail "engine/, players/ and play/ are standard C++ only: $bad"
bad=$(includes_of players play/ records/ ui/ harness/ tools/ tests/ bench/)
[ -z "$bad" ] || fail "players/ looks up: $bad"
bad=$(includes_of play records/ ui/ harness/ tools/ tests/ bench/)
[ -z "$bad" ] || fail "play/ looks up: $bad"
bad=$(includes_of records ui/ harness/ tools/ tests/ bench/)
[ -z "$bad" ] || fail "records/ looks up: $bad"
bad=$(grep -rnE '^#include <(QtWidgets/|QWidget|QDialog|QLabel|QMainWindow|QMessageBox|QApplication)' "$src/records" || true)
[ -z "$bad" ] || fail "records/ includes a widget header: $bad"
bad=$(includes_of ui harness/ tools/ tests/ bench/)
[ -z "$bad" ] || fail "ui/ looks up: $bad"
bad=$(includes_of harness tools/ tests/ bench/)
[ -z "$bad" ] || fail "harness/ looks up: $bad"
# Inside ui/: the core as the windows use it includes no window; the shared parts include only it; the board, the
# speech, the side windows, the dialogs and the results windows include those two and their own folder, never
# each other; the main window holds them all.
windows=(board speech side dialogs results)
bad=$(includes_of ui/game ui/common/ ui/main/ "${windows[@]/#/ui/}")
[ -z "$bad" ] || fail "ui/game/ includes a window: $bad"
bad=$(includes_of ui/common ui/main/ "${windows[@]/#/ui/}")
[ -z "$bad" ] || fail "ui/common/ includes a window: $bad"
for folder in "${windows[@]}"; do
    others=()
    for other in "${windows[@]}" main; do
        [ "$other" = "$folder" ] || others+=("ui/$other/")
    done
    bad=$(includes_of "ui/$folder" "${others[@]}")
    [ -z "$bad" ] || fail "ui/$folder/ looks beside or up: $bad"
done
bad=$(grep -rnE '^#include "(\.\./|[^/"]*")' "$src/engine" "$src/players" "$src/play" "$src/records" "$src/ui" "$src/harness" "$src/tools" "$src/tests" "$src/bench" | grep -v '\.moc"' || true)
[ -z "$bad" ] || fail "includes are written from the project root: $bad"
bad=$(grep -rnE '\bclass Form[0-9]' "$src/engine" "$src/players" "$src/play" "$src/records" "$src/ui" "$src/tools" || true)
[ -z "$bad" ] || fail "a class named for its original form: $bad"

# The engine compiles with nothing but itself on the include path.
only=$(mktemp -d)
trap 'rm -rf "$only"' EXIT
ln -s "$src/engine" "$only/engine"
for file in "$src"/engine/*.cpp; do
    "$cxx" -std=c++20 -fsyntax-only -I "$only" "$file" || fail "engine/ does not compile alone: $file"
done
# The core compiles with the engine, the players and itself alone on the include path, without Qt.
ln -s "$src/players" "$only/players"
ln -s "$src/play" "$only/play"
for file in "$src"/players/*.cpp "$src"/play/*.cpp; do
    "$cxx" -std=c++20 -fsyntax-only -I "$only" "$file" || fail "the core does not compile without Qt: $file"
done

if [ "$failures" -gt 0 ]; then
    echo "$failures layer rule(s) broken"
    exit 1
fi
echo "every layer looks only down"
