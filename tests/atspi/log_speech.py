#!/usr/bin/env python3
"""Reads the game log with Orca, as a blind player would: starts a game and opens the log from the menu by
their actions, then Home, Down and Up move through the list and Orca speaks each line as the list shows it.
Run by session.sh, in a session of its own."""
import os
import pty
import re
import shutil
import subprocess
import sys
import threading
import time

from atspi_game import find_all, find_game
from speech_output import SpeechOutput


def DebugThroughTerminal(path):
    """A terminal for Orca's debug output, copied to `path` as each line comes: Orca buffers a debug file, and
    writes a terminal line by line. Returns the terminal's name."""
    master, slave = pty.openpty()

    def copy():
        with open(path, "ab") as debug:
            while True:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    return
                if not data:
                    return
                debug.write(data.replace(b"\r\n", b"\n"))
                debug.flush()

    threading.Thread(target=copy, daemon=True).start()
    return os.ttyname(slave)


def spoken(path):
    """Orca's speech, from its debug file, one utterance a line."""
    try:
        with open(path, encoding="utf-8", errors="replace") as debug:
            return re.findall(r"SPEECH OUTPUT: '(.*?)'", debug.read())
    except OSError:
        return []


def wait_for(condition, seconds, output=None):
    """The condition's first true value within the time, else its last; raises at once when Orca cannot speak."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        trouble = output.trouble() if output else None
        if trouble:
            raise AssertionError(trouble)
        time.sleep(0.1)
    return condition()


def main():
    try:
        import pyatspi
    except ImportError:
        print("FAIL: python3-pyatspi is not installed (bash scripts/test.sh installs it)")
        return 1
    for tool in ("orca", "xdotool"):
        if shutil.which(tool) is None:
            print("FAIL: %s is not installed (bash scripts/test.sh installs it)" % tool)
            return 1
    binary = sys.argv[1]
    debug = os.path.join(os.environ["KAZURA_SESSION_LOGS"], "orca.log")
    # The session's own PID namespace holds no other Orca; one outside it is neither seen nor replaced.
    orca = subprocess.Popen(["orca", "--debug-file=" + DebugThroughTerminal(debug)], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    output = SpeechOutput(orca)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    game = None
    try:
        assert wait_for(lambda: "Screen reader on" in [s.rstrip(".") for s in spoken(debug)], 30, output), \
            "Orca did not start: %r" % spoken(debug)
        game = subprocess.Popen([binary, "--lang", "ja"], env=env)
        app = find_game(pyatspi)
        assert app is not None, "the game never appeared on the accessibility bus"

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

        lines = wait_for(log_list, 15)
        assert lines is not None, "no list 経過"
        assert wait_for(lambda: any("List with" in s for s in spoken(debug)), 15, output), spoken(debug)
        # Two lines when the human opens (they have not declared yet), more when a computer player does.
        first = [lines.getChildAtIndex(i).name for i in range(min(3, lines.childCount))]
        print("first lines:", first)
        assert first[0].startswith("第1局\u3000配り番号 ") and "人で開始" in first[1], first

        def press(key, expected):
            before = len(spoken(debug))
            subprocess.run(["xdotool", "key", key], check=True)
            said = wait_for(lambda: [s for s in spoken(debug)[before:] if expected(s)], 15, output)
            print("after", key + ":", spoken(debug)[before:])
            return said

        moves = (("Home", 0), ("Down", 1), ("Down", 2), ("Up", 1)) if len(first) == 3 else \
            (("Home", 0), ("Down", 1), ("Up", 0))
        for key, row in moves:
            # A declaration's line gains its outcome when the outcome is shown: it only grows.
            if not press(key, lambda s: s.rstrip(".").startswith(first[row])):
                raise AssertionError("%s did not speak %s" % (key, first[row]))
        assert output.played(), "no sound reached the session's speech output (speech-sink.log)"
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


if __name__ == "__main__":
    sys.exit(main())
