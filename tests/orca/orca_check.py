#!/usr/bin/env python3
"""End to end with the screen reader players use: Orca listens through AT-SPI while a seeded five-player KAZURA
game is played by keys alone (xdotool) under a window manager (openbox). Every notification the game gives must
be in Orca's own speech log, the "SPEECH OUTPUT" lines of its debug output, in order and once each; then the
settings dialog, the series results window and the record window must read as a player needs them.

The game is kazura-testgame: the program's own window dealt from a fixed seed. expected_speech writes out, word for
word from the engine's steps of the same seed, what must be heard, the answers to T, W and R, and which keys the
human presses. The game starts at the default pace, as a player with a screen reader has it (each pause long enough
for its words), and the first round, from the human's first declaration to their next turn, is played at it: the
sound of what Orca says in it (speech_sink.py) must take no longer than the board took to show it, within what the
measurement varies; at that turn T, W and R must be answered as written. Then the player picks the fastest pace in
the menu, and the rest of the game takes seconds. Every
wait is for a line of Orca's log or for the speech to go quiet, bounded; nothing sleeps a fixed time, and a wait
ends at once when Orca can no longer speak (speech_output.py).

Usage: orca_check.py TESTGAME EXPECTED_SPEECH LANGUAGE (ja or en) [PLAYERS [ROUNDS]]: ROUNDS at the default pace,
1 unless given, "all" for the whole game (bench/orca_pace.sh measures a game so), 0 for the whole
game at the fastest pace. Run by session.sh, which gives
it its own PID namespace, home, session bus, X server and speech output. Orca's log, orca-LANGUAGE.log, is kept in
KAZURA_ORCA_LOG_DIR when it is set, and otherwise with the session's logs, which are kept when the test fails.
"""
import gettext
import os
import pty
import re
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
from speech_output import SpeechOutput  # noqa: E402

SEED = 2026
WAIT = 30  # seconds for any one thing to be heard
QUIET = 2.0  # seconds without sound after which Orca has said everything (a busy synthesizer pauses too)
# How much longer than the board's time the sound of a round may take: the sound measured for the same words varies
# by up to a third from run to run on a busy machine (the closing lines of a game measured whole, bench/orca_pace.sh,
# give the medians).
SPEECH_OVER_BOARD = 1.2

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{.*\})?$")


def Role(name):
    """A role as Orca names it in the session's language: AT-SPI's own translation ("frame", "フレーム")."""
    try:
        return gettext.translation("at-spi2-core", "/usr/share/locale", languages=[os.environ.get("LANG", "C").split(".")[0]]).gettext(name)
    except OSError:
        return name

# What the windows show, in each language.
WORDS = {
    "ja": {"settings item": "設定変更(N)", "record key": "m", "players": "プレイヤー人数", "five": "５人",
           "games": "プレイ回数", "one game": "１回", "two games": "２回", "results": "KAZURA成績",
           "series": "シリーズの成績", "record": "成績", "record title": "KAZURA成績", "you": "ＹＯＵ", "a": "Ａ", "total": "合計点",
           "2 players": "２人", "3 players": "３人", "first": "１位", "table": "場: ",
           "over": "ゲーム終了", "your turn": "あなたの番", "slow": "ゆっくり"},
    "en": {"settings item": "Settings", "record key": "o", "players": "Players", "five": "5",
           "games": "Games in a series", "one game": "1", "two games": "2", "results": "KAZURA Results",
           "series": "Series results", "record": "Record", "record title": "KAZURA Record", "you": "YOU", "a": "A", "total": "Total",
           "2 players": "2", "3 players": "3", "first": "1st", "table": "Table: ",
           "over": "Game over", "your turn": "Your turn", "slow": "Slow"},
}


class OrcaLog:
    """Orca's debug output through a terminal: Python writes a file on a terminal line by line, so each line
    can be waited for as soon as Orca has it."""

    def __init__(self, copy_path):
        self.output = None  # the SpeechOutput to ask before each wait, once Orca runs
        self.master, slave = pty.openpty()
        self.slave_name = os.ttyname(slave)
        self.slave = slave
        self.lines = []
        self.times = []  # when each line was read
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
                    self.times.append(time.monotonic())
                self.copy.flush()

    def speech(self):
        with self.lock:
            found = (SPEECH.search(line) for line in self.lines)
            return [Plain(m.group(1)) for m in found if m]

    def timed_speech(self):
        """(when Orca had it, what it said) for each utterance."""
        with self.lock:
            found = ((at, SPEECH.search(line)) for at, line in zip(self.times, self.lines))
            return [(at, Plain(m.group(1))) for at, m in found if m]

    def wait_for(self, heard, what, timeout=WAIT):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if heard(self.speech()):
                return
            trouble = self.output.trouble() if self.output else None
            if trouble:
                raise SpeechFailed("%s, while waiting for %s; last heard: %r" % (trouble, what, self.speech()[-5:]))
            time.sleep(0.05)
        raise AssertionError("not heard within %d s: %s; last heard: %r" % (timeout, what, self.speech()[-10:]))


class SpeechFailed(Exception):
    """Orca cannot speak any more: no key press can help."""


def Plain(spoken):
    """Orca ends an utterance with a full stop for the pause after it."""
    spoken = spoken.strip()
    return spoken[:-1] if spoken.endswith(".") else spoken


def Expected(tool, language, players):
    """What must be heard, in order: (kind, text) with kind say, hint, key, or ask T, ask W, ask R."""
    output = subprocess.run([tool, str(players), str(SEED), language], check=True, capture_output=True,
                            text=True, timeout=60).stdout
    steps = [line.split(" ", 1) for line in output.splitlines() if line]
    steps = [(kind + " " + text[0], text[2:]) if kind == "ask" else (kind, text) for kind, text in steps]
    assert steps and all(kind in ("say", "hint", "key", "ask T", "ask W", "ask R") for kind, _ in steps), output
    return [(kind, text if kind == "key" else Plain(text)) for kind, text in steps]


def Sound():
    """The pieces of sound the session's speech output has played: (start, end) on the monotonic clock."""
    try:
        with open(os.path.join(os.environ["KAZURA_SESSION_LOGS"], "speech-sink.log"), encoding="utf-8") as log:
            return [tuple(map(float, line.split()[1:3])) for line in log if line.startswith("sound ")]
    except OSError:
        return []


def WaitQuiet(log, since):
    """Waits until Orca has said everything up to what it was given at `since`: a sound that began after it, then
    no sound for a moment (a busy synthesizer may fall silent before its queue is done). Returns when the last
    sound ended."""
    end = time.monotonic() + WAIT * 3
    while time.monotonic() < end:
        pieces = Sound()
        last = pieces[-1][1] if pieces else 0.0
        if pieces and pieces[-1][0] >= since and time.monotonic() > last + QUIET:
            return last
        trouble = log.output.trouble() if log.output else None
        if trouble:
            raise SpeechFailed(trouble)
        time.sleep(0.05)
    raise AssertionError("Orca did not go quiet within %d s" % (WAIT * 3))


def Key(key):
    """Presses a key, or a chord such as alt+o one key at a time: Qt gives AT-SPI 100 ms to answer for each key,
    and keys that come faster than a busy machine answers can reach the opened menu out of turn and close it."""
    *modifiers, last = key.split("+")
    command = ["xdotool"]
    for modifier in modifiers:
        command += ["keydown", modifier, "sleep", "0.2"]
    command += ["key", last]
    for modifier in reversed(modifiers):
        command += ["sleep", "0.2", "keyup", modifier]
    subprocess.run(command, check=True, timeout=20)


def Press(log, key, heard, what, tries=3, timeout=10):
    """Presses a key until Orca says what it should (a key can be lost while the desktop is still settling);
    returns what Orca said since the first press."""
    start = len(log.speech())
    for attempt in range(tries):
        Key(key)
        try:
            log.wait_for(lambda speech: heard(speech[start:]), what, timeout)
            return log.speech()[start:]
        except AssertionError:
            if attempt == tries - 1:
                raise


def MainWindowAgain(said):
    """Orca names the main window as the focus comes back to it, with the open notes window after it once the
    hint has opened them ("KAZURA frame 1 unfocused dialog")."""
    frame = "KAZURA " + Role("frame")
    return any(line == frame or line.startswith(frame + " ") for line in said)


def InOrder(said, *words):
    """The words are among the lines said, in this order."""
    at = 0
    for word in words:
        while at < len(said) and said[at] != word:
            at += 1
        if at == len(said):
            return False
        at += 1
    return True


def SettingsDialog(log, w):
    """Each option is spoken with its group's caption, once; the choice of two games is kept."""
    Press(log, "alt+o", lambda said: w["settings item"] in said, "the options menu")
    said = Press(log, "n", lambda said: w["five"] in said, "the settings dialog")
    assert InOrder(said, w["players"], w["five"]), said
    assert said.count(w["players"]) == 1, said
    Press(log, "Tab", lambda said: any("OK" in line for line in said), "the OK button")
    said = Press(log, "Tab", lambda said: w["one game"] in said, "the games group")
    assert InOrder(said, w["games"], w["one game"]), said
    assert sum(w["games"] in line for line in said) == 1, "the games group said more than once: %r" % said
    said = Press(log, "Right", lambda said: w["two games"] in said, "two games")
    Press(log, "Return", MainWindowAgain, "the main window again")
    print("settings dialog:", said)


def SeriesWindow(log, w, start):
    """The series window opens after the game's end was spoken, with the keyboard on its first cell: Orca
    reads the row from its header; down a row it reads the next player's, across a column the column's
    header with the cell."""
    log.wait_for(lambda speech: InOrder(speech[start:], w["results"] + " " + Role("dialog"), w["series"], w["you"]),
                 "the series results window")
    said = log.speech()[start:]
    moved = Press(log, "Down", lambda said: w["a"] in said, "the next row")
    moved += Press(log, "Right", lambda said: any(line.startswith(w["total"] + " ") for line in said),
                   "the next column with its header")
    Press(log, "Escape", MainWindowAgain, "the main window again")
    print("series window:", said, moved)


def RecordWindow(log, w):
    """The record window reads as a table: its first cell with its row and column headers, then each cell
    the arrows reach."""
    Press(log, "alt+o", lambda said: w["settings item"] in said, "the options menu")
    said = Press(log, w["record key"],
                 lambda said: InOrder(said, w["record title"] + " " + Role("dialog")) and w["2 players"] in said and
                 any(line.startswith(w["record"] + ": ") for line in said), "the record window with its summary")
    moved = Press(log, "Right", lambda said: any(line.startswith(w["first"] + " ") for line in said),
                  "the next column with its header")
    moved += Press(log, "Down", lambda said: w["3 players"] in said, "the next row")
    # After the game the keyboard is back where it rests, not on a number button that takes nothing.
    back = Press(log, "Escape", lambda said: MainWindowAgain(said) and len(said) > said.index("escape") + 2
                 if "escape" in said else MainWindowAgain(said), "the main window again, with where the keyboard is")
    assert not any("grayed" in line for line in back), back
    print("record window:", said, moved, back)


def Questions(log, w, answers, over=False):
    """T tells the table, W whose turn it is with the human's hidden tiles and the places (after the game, that it
    is over), R the last declaration again with all that followed it: each answer as the test wrote it out."""
    said = []
    for key, answer in (("t", answers["T"]), ("w", answers.get("W")), ("r", answers["R"])):
        if over and key == "w":
            said += Press(log, "w", lambda said: any(line.startswith(w["over"]) for line in said), "whose turn")
            continue
        said += Press(log, key, lambda said, answer=answer: answer in said, "the answer to %s: %r" % (key, answer))
    print("questions:", said)


def PickPace(log, w, key):
    """The player picks a pace in the options menu's pace submenu by its access key: n the default, v the fastest.
    Returns when the last key was pressed."""
    Press(log, "alt+o", lambda said: w["settings item"] in said, "the options menu")
    said = Press(log, "p", lambda said: any(line.startswith(w["slow"]) for line in said), "the pace submenu")
    picked = time.monotonic()
    # The menus close, and Orca says where the keyboard is again.
    Press(log, key, lambda said: any(line != key for line in said), "the menus closing")
    print("pace submenu:", said)
    return picked


def Median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def RoundsPaced(rounds):
    """Each round at the default pace runs from the human's key to the notification that gives them their next turn.
    Orca keeps up when the sound of everything said in the round, that notification included, takes no longer than
    the board took to show it. Prints for each round the seconds of sound Orca played against the seconds the board
    took, and how long after the board gave the turn it had all been heard; returns the median ratio."""
    ratios, delays = [], []
    for number, (pressed, turn, quiet) in enumerate(rounds, 1):
        pieces = [(a, b) for a, b in Sound() if pressed <= a < quiet]
        assert pieces, "nothing was heard in round %d" % number
        speech = sum(b - a for a, b in pieces)
        board = turn - pressed
        ratios.append(speech / board)
        delays.append(pieces[-1][1] - turn)
        print("round %d: speech %.1f s, board %.1f s, ratio %.2f; all heard %.1f s after the board gave the turn"
              % (number, speech, board, speech / board, delays[-1]))
    print("median over %d rounds: ratio %.2f, all heard %.1f s after the board gave the turn"
          % (len(ratios), Median(ratios), Median(delays)))
    return Median(ratios)


def ScreenReaderOn(env):
    """Sets AT-SPI's ScreenReaderEnabled on the session's accessibility bus, as a desktop does when it starts the
    screen reader, once the bus launcher answers (bounded)."""
    command = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
               "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:ScreenReaderEnabled",
               "variant:boolean:true"]
    end = time.monotonic() + WAIT
    while True:
        done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=WAIT)
        if done.returncode == 0:
            return
        assert time.monotonic() < end, "AT-SPI's bus launcher did not take ScreenReaderEnabled: %s" % done.stderr
        time.sleep(0.1)


def Start(command, env, **kwargs):
    return subprocess.Popen(command, env=env, start_new_session=True, **kwargs)


def PlayTheGame(log, expected, w, rounds):
    """Starts the game and presses the human's keys as the game's own list of steps reaches their turns; every
    step must be heard, in order, once. The first `rounds` rounds are played at the default pace, with the keys
    pressed once Orca has gone quiet; at the second turn the questions are asked, then the fastest pace picked.
    Returns the rounds' times: (key pressed, turn given back, quiet again)."""
    told = [text for kind, text in expected if kind == "say"]
    toldSet = set(told)

    def game_heard(speech):
        return [s for s in speech if s in toldSet]

    def heard_at(index):
        return [at for at, s in log.timed_speech() if s in toldSet][index]

    Press(log, "ctrl+n", lambda said: len(game_heard(said)) >= 1, "the deal: %r" % told[0])
    said = turn = 0
    answers = {}
    timed = []
    pressed = None
    for kind, text in expected:
        if kind == "say":
            said += 1
        if kind.startswith("ask "):
            answers[kind[4:]] = text
        if kind not in ("key", "hint"):
            continue
        # Each notification comes within its pause, a few seconds at the default pace.
        pending = said - len(game_heard(log.speech()))
        log.wait_for(lambda speech: len(game_heard(speech)) >= said,
                     "the steps before %s %s: %r" % (kind, text, told[said - 1]), WAIT + 8 * pending)
        if kind == "hint":
            # H on their turn: the hint is spoken, and the keyboard stays with the board for the keys that follow.
            heard = Press(log, "h", lambda heard, text=text: text in heard, "the hint %r" % text)
            print("hint:", heard)
            continue
        turn += 1
        if turn <= rounds + 1:
            quiet = WaitQuiet(log, heard_at(said - 1))
            if pressed is not None:
                timed.append((pressed, heard_at(said - 1), max(quiet, heard_at(said - 1)) + QUIET))
        if turn == 2:
            Questions(log, w, answers)
            if rounds == 1:
                PickPace(log, w, "v")
        if turn <= rounds + 1:
            pressed = time.monotonic()
        # A key pressed out of turn is ignored by the game, so a second try cannot declare twice.
        Press(log, text, lambda heard: len(game_heard(heard)) >= 1, "the declaration by key %s" % text)
    pending = len(told) - len(game_heard(log.speech()))
    log.wait_for(lambda speech: len(game_heard(speech)) >= len(told), "the end: %r" % told[-1], WAIT + 8 * pending)
    return game_heard, told, answers, timed


def Run(game, tool, language, players, rounds, logs):
    env = dict(os.environ)
    processes = []
    try:
        processes.append(Start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env))
        ready = os.path.join(env["HOME"], "openbox-ready")
        processes.append(Start(["openbox", "--sm-disable", "--startup", "touch " + ready], env))
        end = time.monotonic() + WAIT
        while not os.path.exists(ready):
            assert time.monotonic() < end, "openbox did not start"
            time.sleep(0.05)

        # The desktop turns the screen reader on as it starts it: AT-SPI's ScreenReaderEnabled, which the game's
        # Wait for Speech follows.
        ScreenReaderOn(env)
        log = OrcaLog(os.path.join(logs, "orca-%s.log" % language))
        prefs = os.path.join(env["HOME"], "orca")
        os.makedirs(prefs)
        # No --replace: the session's own PID namespace holds no other Orca, and one outside is left alone.
        orca = Start(["orca", "-u", prefs, "--debug-file", log.slave_name], env, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL)
        processes.append(orca)
        log.output = SpeechOutput(orca)
        log.wait_for(lambda speech: "Screen reader on" in speech, "Orca starting")

        game_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
        # With no round at the default pace, the whole game is played at the fastest.
        fastest = ["--pause-ms", "250"] if rounds == 0 else []
        processes.append(Start([game, "--lang", language, "--seed", str(SEED), "--records", env["HOME"]] + fastest,
                               game_env))
        log.wait_for(lambda speech: "KAZURA " + Role("frame") in speech, "the main window taking focus")

        w = WORDS[language]
        SettingsDialog(log, w)
        expected = Expected(tool, language, players)
        game_heard, told, answers, rounds = PlayTheGame(log, expected, w, rounds)
        if rounds:
            ratio = RoundsPaced(rounds)
            # The session's Orca reads Japanese with its English voice (language en), whose sound for the same round
            # measured 27 to 51 s from run to run: in Japanese the figures are printed, not held to the bound.
            assert ratio <= SPEECH_OVER_BOARD or language == "ja", \
                "Orca took %.2f times as long to say the round as the board" % ratio
        SeriesWindow(log, w, len(log.speech()) - 1)
        RecordWindow(log, w)
        Questions(log, w, answers, over=True)
        # Orca handles events in order: whatever the game could still have made it repeat is in the log by now.
        heard = game_heard(log.speech())
        assert heard == told, "heard, in order:\n%s\nexpected:\n%s" % ("\n".join(heard), "\n".join(told))
        print("heard %d notifications of %d steps in order, none twice" % (len(told), len(expected)))
        assert log.output.played(), "no sound reached the session's speech output (speech-sink.log)"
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
    game, tool, language = sys.argv[1:4]
    players = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    rounds = sys.argv[5] if len(sys.argv) > 5 else "1"
    rounds = float("inf") if rounds == "all" else int(rounds)
    logs = os.environ.get("KAZURA_ORCA_LOG_DIR") or os.environ["KAZURA_SESSION_LOGS"]
    os.makedirs(logs, exist_ok=True)
    try:
        return Run(game, tool, language, players, rounds, logs)
    except BaseException:
        print("Orca's log: %s" % os.path.join(logs, "orca-%s.log" % language))
        raise


if __name__ == "__main__":
    sys.exit(main())
