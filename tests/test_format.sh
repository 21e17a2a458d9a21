#!/usr/bin/env bash
# Every C++ source of the project follows .clang-format.
# Usage: test_format.sh SOURCE_DIR CLANG_FORMAT
set -euo pipefail
src=$1 format=$2
cd "$src"
mapfile -t files < <(find engine players records ui tools tests bench -name '*.cpp' -o -name '*.h' | sort)
"$format" --dry-run --Werror "${files[@]}"
echo "${#files[@]} files formatted"
