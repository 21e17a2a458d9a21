#!/usr/bin/env bash
# Lets apt find the packages of Debian's contrib area that the tests need (the Japanese voice of Open JTalk), for
# the test tools only: when the package named has no candidate, each source of the release's main area gets a
# twin for contrib, with the same address, suite and options (its keyring among them), in a file of its own under
# /etc/apt/sources.list.d; the player's own sources are never changed. scripts/play.sh never calls this.
# Usage: contrib.sh PACKAGE
set -euo pipefail
package=$1

candidate() { apt-cache policy "$package" 2>/dev/null | awk '/Candidate:/ { print $2 }'; }
case $(candidate) in
"" | "(none)") ;;
*) exit 0 ;;
esac
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
# The lists may simply be old: a fresh machine has never read them.
$sudo apt-get update >/dev/null
case $(candidate) in
"" | "(none)") ;;
*) exit 0 ;;
esac

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || { echo "contrib.sh: /etc/os-release names no release" >&2; exit 1; }
echo "Adding Debian's contrib area to apt's sources, for $package"
lists=/etc/apt/sources.list.d

# deb822 stanzas (*.sources): a stanza of the release with main is copied with contrib as its only component.
shopt -s nullglob
stanzas=$(awk -v codename="$codename" '
    function flush() {
        if (stanza != "" && suites ~ ("(^| )" codename "( |$)") && components ~ /(^| )main( |$)/ && enabled != "no")
            printf "%s%s\n", (printed++ ? "\n" : ""), stanza
        stanza = ""; suites = ""; components = ""; enabled = ""; key = ""
    }
    /^[ \t]*#/ { next }
    /^[ \t]*$/ { flush(); next }
    /^[ \t]/ { if (key != "Components") stanza = stanza "\n" $0; next }
    {
        key = $0; sub(/:.*/, "", key)
        value = $0; sub(/^[^:]*:[ \t]*/, "", value)
        if (key == "Suites") suites = value
        if (key == "Enabled") enabled = tolower(value)
        if (key == "Components") { components = value; $0 = "Components: contrib" }
        stanza = stanza (stanza == "" ? "" : "\n") $0
    }
    END { flush() }' "$lists"/*.sources /dev/null)
# One-line sources (sources.list, *.list): "deb [options] URI SUITE main ..." is copied with contrib alone.
lines=$(awk -v codename="$codename" '
    $1 == "deb" {
        i = 2
        if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
        if ($(i + 1) != codename) next
        for (c = i + 2; c <= NF; c++) if ($c == "main") {
            line = "deb"
            for (k = 2; k <= i + 1; k++) line = line " " $k
            print line " contrib"
            next
        }
    }' /etc/apt/sources.list "$lists"/*.list /dev/null 2>/dev/null || true)
[ -n "$stanzas$lines" ] || { echo "contrib.sh: no source of Debian $codename's main area was found" >&2; exit 1; }
[ -z "$stanzas" ] || printf '%s\n' "$stanzas" | $sudo tee "$lists/kazura-tests-contrib.sources" >/dev/null
[ -z "$lines" ] || printf '%s\n' "$lines" | $sudo tee "$lists/kazura-tests-contrib.list" >/dev/null
$sudo apt-get update >/dev/null
case $(candidate) in
"" | "(none)")
    echo "contrib.sh: $package is still not to be had from contrib" >&2
    exit 1
    ;;
esac
