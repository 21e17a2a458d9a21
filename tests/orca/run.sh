#!/usr/bin/env bash
# Runs the Orca check in its own session bus and X server; exit 77 (skipped) only where no session bus can start.
# Usage: run.sh KAZURA EXPECTED_SPEECH LANGUAGE
set -u
command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
dbus-run-session -- true 2>/dev/null || { echo "SKIP: no session bus can start here"; exit 77; }
for tool in xvfb-run orca openbox xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (bash scripts/setup.sh installs it)"; exit 1; }
done
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/python3 "$(dirname "$0")/orca_check.py" "$@"
