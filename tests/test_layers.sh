#!/usr/bin/env bash
# Each layer includes only the layers below it: engine <- players <- records <- ui <- tools, bench, tests;
# inside ui/: common <- dialogs, results <- main.
# Usage: test_layers.sh SOURCE_DIR CXX
set -uo pipefail
src=$1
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

bad=$(includes_of engine players/ records/ ui/ tools/ tests/ bench/)
[ -z "$bad" ] || fail "engine/ looks up: $bad"
bad=$(grep -rn '^#include <Q' "$src/engine" "$src/players" || true)
[ -z "$bad" ] || fail "engine/ and players/ are standard C++ only: $bad"
bad=$(includes_of players records/ ui/ tools/ tests/ bench/)
[ -z "$bad" ] || fail "players/ looks up: $bad"
bad=$(includes_of records ui/ tools/ tests/ bench/)
[ -z "$bad" ] || fail "records/ looks up: $bad"
bad=$(grep -rnE '^#include <(QtWidgets/|QWidget|QDialog|QLabel|QMainWindow|QMessageBox|QApplication)' "$src/records" || true)
[ -z "$bad" ] || fail "records/ includes a widget header: $bad"
bad=$(includes_of ui tools/ tests/ bench/)
[ -z "$bad" ] || fail "ui/ looks up: $bad"
# Inside ui/: the shared parts include no window; the dialogs and the results windows include only the shared
# parts (and their own folder); the main window opens them all.
bad=$(includes_of ui/common ui/main/ ui/dialogs/ ui/results/)
[ -z "$bad" ] || fail "ui/common/ includes a window: $bad"
bad=$(includes_of ui/dialogs ui/main/ ui/results/)
[ -z "$bad" ] || fail "ui/dialogs/ looks beside or up: $bad"
bad=$(includes_of ui/results ui/main/ ui/dialogs/)
[ -z "$bad" ] || fail "ui/results/ looks beside or up: $bad"
bad=$(grep -rnE '^#include "(\.\./|[^/"]*")' "$src/engine" "$src/players" "$src/records" "$src/ui" "$src/tools" "$src/tests" "$src/bench" | grep -v '\.moc"' || true)
[ -z "$bad" ] || fail "includes are written from the project root: $bad"
bad=$(grep -rnE '\bclass Form[0-9]' "$src/engine" "$src/players" "$src/records" "$src/ui" "$src/tools" || true)
[ -z "$bad" ] || fail "a class named for its original form: $bad"

# The engine compiles with nothing but itself on the include path.
only=$(mktemp -d)
trap 'rm -rf "$only"' EXIT
ln -s "$src/engine" "$only/engine"
for file in "$src"/engine/*.cpp; do
    "$cxx" -std=c++20 -fsyntax-only -I "$only" "$file" || fail "engine/ does not compile alone: $file"
done

if [ "$failures" -gt 0 ]; then
    echo "$failures layer rule(s) broken"
    exit 1
fi
echo "every layer looks only down"
