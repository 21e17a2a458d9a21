#!/usr/bin/env bash
# Runs an AT-SPI check (tree_check.py, or the script named second) on its own session bus and X server; exit 77
# (skipped) where neither can start.
set -u
python=/usr/bin/python3
for tool in dbus-run-session xvfb-run "$python"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
dbus-run-session -- true 2>/dev/null || { echo "SKIP: no session bus can start here"; exit 77; }
exec dbus-run-session -- xvfb-run -a "$python" "$(dirname "$0")/${2:-tree_check.py}" "$1"
