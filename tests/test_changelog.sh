#!/usr/bin/env bash
# The package's Debian changelog as made from a history: a small repository whose main line starts before the
# project has a version, gives it version 1.0, has two commits in one second and one dated earlier than its parent,
# merges a branch that takes version 2.0 and then writes it 2. Each entry is newer than the one below it, by version
# and by date; a subject is kept as written. A tree without history gets one entry. Usage: test_changelog.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A tree without history is not taken for part of a repository around it.
export GIT_CEILING_DIRECTORIES=$work

fail() { echo "FAIL: $*" >&2; exit 1; }

# Makes the changelog of the tree in $1 for version $2; prints the revision the package takes.
changelog() {
    cat >"$work/make.cmake" <<EOF
set(PROJECT_SOURCE_DIR "$1")
set(PROJECT_VERSION "$2")
set(KAZURA_SOURCE_DATE_EPOCH 6000)
include("$src/package/DebianChangelog.cmake")
kazura_debian_changelog(OUTPUT "$work/changelog" PACKAGE kazura MAINTAINER "M <m@example.org>"
                        REVISION_VARIABLE revision)
message("\${revision}")
EOF
    cmake -P "$work/make.cmake" 2>&1
}

repo=$work/repo
mkdir "$repo"
git -C "$repo" init -q -b main
commit() { # TIME SUBJECT [VERSION]
    [ -z "${3:-}" ] || echo "project(KAZURA VERSION $3 LANGUAGES CXX)" >"$repo/CMakeLists.txt"
    echo "$2" >>"$repo/history"
    git -C "$repo" add -A
    GIT_AUTHOR_DATE="@$1 +0000" GIT_COMMITTER_DATE="@$1 +0000" \
        git -C "$repo" -c user.name=t -c user.email=t@example.org commit -q -m "$2"
}
commit 1000 "Pictures before the build files"
commit 2000 "Version one" 1.0
commit 2000 'Same second; kept ${NOT_A_VARIABLE} and @AS_WRITTEN@'
commit 1500 "Dated before its parent"
git -C "$repo" checkout -q -b two
commit 3000 "On the branch: version two" 2.0
commit 3500 "On the branch: more"
git -C "$repo" checkout -q main
GIT_COMMITTER_DATE="@4000 +0000" GIT_AUTHOR_DATE="@4000 +0000" \
    git -C "$repo" -c user.name=t -c user.email=t@example.org merge -q --no-ff -m "Merge version two" two
commit 5000 "The same version written 2" 2
commit 6000 "The last commit"

revision=$(changelog "$repo" 2)
[ "$revision" = 3 ] || fail "revision $revision, not 3"
fields() { dpkg-parsechangelog -l "$work/changelog" --all --format rfc822 | sed -n "s/^$1: //p" | tr '\n' ' '; }
[ "$(fields Version)" = "2-3 2-2 2-1 1.0-2 1.0-1 " ] || fail "versions: $(fields Version)"
[ "$(fields Timestamp)" = "6000 5000 4000 2000 1000 " ] || fail "dates: $(fields Timestamp)"
entries=$(dpkg-parsechangelog -l "$work/changelog" --all --format rfc822)
grep -qF '  * Same second; kept ${NOT_A_VARIABLE} and @AS_WRITTEN@' <<<"$entries" || fail "a subject changed: $entries"
grep -q 'On the branch' <<<"$entries" && fail "a commit of a merged branch has an item of its own"
[ "$(grep -c '^  \* ' "$work/changelog")" = 7 ] || fail "not one item for each of the 7 commits of the main line"
grep -q 'Dated before its parent' <<<"$(sed -n '/^kazura (1.0-2)/,/^ --/p' "$work/changelog")" ||
    fail "the commit dated before its parent is not in its parent's entry"

mkdir "$work/tarball"
revision=$(changelog "$work/tarball" 2)
[ "$revision" = 1 ] || fail "revision without history: $revision"
[ "$(fields Version)" = "2-1 " ] && grep -q 'without their history' "$work/changelog" ||
    fail "without history: $(cat "$work/changelog")"
echo "changelog entries from the history checked"
