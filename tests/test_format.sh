#!/usr/bin/env bash
# Every C++ source of the project follows .clang-format.
# Usage: test_format.sh SOURCE_DIR
set -euo pipefail
src=$1
format=$(command -v clang-format || command -v clang-format-14) ||
    { echo "clang-format is not installed (bash scripts/test.sh installs it)"; exit 1; }
cd "$src"
mapfile -t files < <(find engine players play records ui harness tools tests bench web \( -name node_modules -o -name dist \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print 2>/dev/null | sort)
"$format" --dry-run --Werror "${files[@]}"
echo "${#files[@]} files formatted"
