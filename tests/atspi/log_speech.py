#!/usr/bin/env python3
"""Reads the game log with Orca, as a blind player would: starts a game and opens the log from the menu by
their actions, then Home, Down and Up move through the list and Orca speaks each line as the list shows it.
Exit 77: the bus or Orca cannot work here."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from atspi_game import find_all, find_game

SKIP = 77


def spoken(path):
    """Orca's speech, from its debug file, one utterance a line."""
    try:
        with open(path, encoding="utf-8", errors="replace") as debug:
            return re.findall(r"SPEECH OUTPUT: '(.*?)'", debug.read())
    except OSError:
        return []


def wait_for(condition, seconds):
    end = time.time() + seconds
    while time.time() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    return condition()


def main():
    try:
        import pyatspi
    except ImportError:
        print("SKIP: python3-pyatspi is not installed")
        return SKIP
    for tool in ("orca", "xdotool"):
        if shutil.which(tool) is None:
            print("SKIP: %s is not installed" % tool)
            return SKIP
    # Orca runs once per user: another test's screen reader must finish first, and is never replaced.
    if not wait_for(lambda: subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                           capture_output=True).returncode != 0, 60):
        print("SKIP: another Orca of this user is running")
        return SKIP
    binary = sys.argv[1]
    home = tempfile.mkdtemp(prefix="kazura-log-speech-")
    debug = os.path.join(home, "orca.out")
    orca = subprocess.Popen(["orca", "--debug-file=" + debug], env=dict(os.environ, HOME=home),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    game = None
    try:
        if not wait_for(lambda: os.path.exists(debug) and os.path.getsize(debug) > 0, 10):
            print("SKIP: Orca did not start")
            return SKIP
        game = subprocess.Popen([binary, "--lang", "ja"], env=env)
        app = find_game(pyatspi)
        if app is None:
            print("SKIP: the game never appeared on the accessibility bus")
            return SKIP

        def item(caption):
            nodes = []
            find_all(app, nodes)
            return next((n for n in nodes if n.getRoleName() == "menu item" and n.name.startswith(caption)), None)

        start, log_item = item("開始"), item("経過")
        assert start is not None and log_item is not None, "no menu items 開始 and 経過"
        start.queryAction().doAction(0)
        time.sleep(2.5)  # the deal and a declaration or two, at one second a bubble
        log_item.queryAction().doAction(0)

        def log_list():
            nodes = []
            find_all(app, nodes)
            return next((n for n in nodes if n.getRoleName() == "list" and n.name == "経過"), None)

        lines = wait_for(log_list, 5)
        assert lines is not None, "no list 経過"
        assert wait_for(lambda: any("List with" in s for s in spoken(debug)), 5), spoken(debug)
        # Two lines when the human opens (they have not declared yet), more when a computer player does.
        first = [lines.getChildAtIndex(i).name for i in range(min(3, lines.childCount))]
        print("first lines:", first)
        assert first[0] == "第1局" and "人で開始" in first[1], first

        def press(key, expected):
            before = len(spoken(debug))
            subprocess.run(["xdotool", "key", key], check=True)
            said = wait_for(lambda: [s for s in spoken(debug)[before:] if expected(s)], 5)
            print("after", key + ":", spoken(debug)[before:])
            return said

        moves = (("Home", 0), ("Down", 1), ("Down", 2), ("Up", 1)) if len(first) == 3 else \
            (("Home", 0), ("Down", 1), ("Up", 0))
        for key, row in moves:
            # A declaration's line gains its outcome when the outcome is shown: it only grows.
            if not press(key, lambda s: s.rstrip(".").startswith(first[row])):
                if orca.poll() is not None:
                    # Another test started its own Orca in its place: nothing to judge.
                    print("SKIP: Orca was replaced while the log was read")
                    return SKIP
                raise AssertionError("%s did not speak %s" % (key, first[row]))
        print("OK")
        return 0
    finally:
        if game is not None:
            game.terminate()
            game.wait(10)
        orca.terminate()
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:
            orca.kill()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
