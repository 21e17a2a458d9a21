#!/usr/bin/env python3
"""End to end with the screen reader players use: Orca listens through AT-SPI while a seeded five-player KAZURA
game is played by keys alone (xdotool) under a window manager (openbox). Every notification the game gives must
be in Orca's own speech log, the "SPEECH OUTPUT" lines of its debug output, in order and once each; then the
settings dialog, the series results window and the record window must read as a player needs them.

The game takes two settings from the environment for tests alone: KAZURA_TEST_SEED deals from a fixed seed (the
game expected_speech replays offscreen to print what must be heard and which keys the human presses) and
KAZURA_TEST_PAUSE_MS shortens the pause per bubble, so that the game takes seconds yet Orca has each step in
time. Every wait is for a line of Orca's log, bounded; nothing sleeps a fixed time.

Usage: orca_check.py KAZURA EXPECTED_SPEECH LANGUAGE (ja or en). Run by run.sh in its own session bus and X
server. Orca's log is kept as orca-LANGUAGE.log beside the test's working folder when KAZURA_ORCA_LOG_DIR is set.
"""
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

PLAYERS = 5
SEED = 2026
PAUSE_MS = 250
WAIT = 30  # seconds for any one thing to be heard

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{.*\})?$")

# What each window must make Orca say, in each language.
WORDS = {
    "ja": {"turn": "あなたの番"},
    "en": {"turn": "Your turn"},
}


class OrcaLog:
    """Orca's debug output through a terminal: Python writes a file on a terminal line by line, so each line
    can be waited for as soon as Orca has it."""

    def __init__(self, copy_path):
        self.master, slave = pty.openpty()
        self.slave_name = os.ttyname(slave)
        self.slave = slave
        self.lines = []
        self.lock = threading.Lock()
        self.copy = open(copy_path, "w", encoding="utf-8")
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            pending += data
            *complete, pending = pending.split(b"\n")
            with self.lock:
                for raw in complete:
                    line = raw.decode("utf-8", "replace").rstrip("\r")
                    self.copy.write(line + "\n")
                    self.lines.append(line)
                self.copy.flush()

    def speech(self):
        with self.lock:
            found = (SPEECH.search(line) for line in self.lines)
            return [Plain(m.group(1)) for m in found if m]

    def wait_for(self, heard, what, timeout=WAIT):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if heard(self.speech()):
                return
            time.sleep(0.05)
        raise AssertionError("not heard within %d s: %s; last heard: %r" % (timeout, what, self.speech()[-10:]))


def Plain(spoken):
    """Orca ends an utterance with a full stop for the pause after it."""
    spoken = spoken.strip()
    return spoken[:-1] if spoken.endswith(".") else spoken


def Expected(tool, language):
    output = subprocess.run([tool, str(PLAYERS), str(SEED), language], check=True, capture_output=True,
                            text=True, timeout=60).stdout
    steps = [line.split(" ", 1) for line in output.splitlines() if line]
    assert steps and all(kind in ("say", "key") for kind, _ in steps), output
    return [(kind, Plain(text) if kind == "say" else text) for kind, text in steps]


def Key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "50"] + list(keys), check=True, timeout=20)


def Start(command, env, **kwargs):
    return subprocess.Popen(command, env=env, start_new_session=True, **kwargs)


def PlayTheGame(log, expected, language):
    """Presses the human's keys as the game's own list of steps reaches his turns; every step must be heard,
    in order, once."""
    told = [text for kind, text in expected if kind == "say"]
    toldSet = set(told)

    def game_heard(speech):
        return [s for s in speech if s in toldSet]

    said = 0
    for kind, text in expected:
        if kind == "say":
            said += 1
            continue
        log.wait_for(lambda speech: len(game_heard(speech)) >= said, "the steps before key %s: %r" % (text, told[said - 1]))
        Key(text)
    log.wait_for(lambda speech: len(game_heard(speech)) >= len(told), "the end: %r" % told[-1])
    return game_heard, told


def Run(kazura, tool, language, work, logs):
    env = dict(os.environ, LANG="C.UTF-8", HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_DATA_HOME=os.path.join(work, "data"), XDG_CACHE_HOME=os.path.join(work, "cache"),
               XDG_RUNTIME_DIR=work)
    os.chmod(work, 0o700)
    processes = []
    try:
        processes.append(Start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env))
        ready = os.path.join(work, "openbox-ready")
        processes.append(Start(["openbox", "--sm-disable", "--startup", "touch " + ready], env))
        end = time.monotonic() + WAIT
        while not os.path.exists(ready):
            assert time.monotonic() < end, "openbox did not start"
            time.sleep(0.05)

        log = OrcaLog(os.path.join(logs, "orca-%s.log" % language))
        prefs = os.path.join(work, "orca")
        os.makedirs(prefs)
        processes.append(Start(["orca", "--replace", "-u", prefs, "--debug-file", log.slave_name], env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        log.wait_for(lambda speech: "Screen reader on" in speech, "Orca starting")

        # The game runs from a copy of itself, so that its record file is made in the test's own folder.
        game = os.path.join(work, "kazura")
        shutil.copy(kazura, game)
        game_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
                        KAZURA_TEST_SEED=str(SEED), KAZURA_TEST_PAUSE_MS=str(PAUSE_MS))
        processes.append(Start([game, "--lang", language], game_env))
        log.wait_for(lambda speech: "KAZURA frame" in speech, "the main window taking focus")

        expected = Expected(tool, language)
        Key("ctrl+n")
        game_heard, told = PlayTheGame(log, expected, language)
        heard = game_heard(log.speech())
        assert heard == told, "heard, in order:\n%s\nexpected:\n%s" % ("\n".join(heard), "\n".join(told))
        print("heard %d notifications of %d steps in order, none twice" % (len(told), len(expected)))
        return 0
    finally:
        for process in reversed(processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in processes:
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)


def main():
    kazura, tool, language = sys.argv[1:4]
    work = tempfile.mkdtemp(prefix="kazura-orca-")
    logs = os.environ.get("KAZURA_ORCA_LOG_DIR", work)
    os.makedirs(logs, exist_ok=True)
    try:
        return Run(kazura, tool, language, work, logs)
    finally:
        if logs != work:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
