#!/usr/bin/env python3
"""End to end with the screen reader players use: Orca listens through AT-SPI while a seeded five-player KAZURA
game is played by keys alone (xdotool) under a window manager (openbox). Every notification the game gives must
be in Orca's own speech log, the "SPEECH OUTPUT" lines of its debug output, in order and once each; then the
settings dialog, the series results window, the record window and the notes must read as a player needs them.

The game is kazura-testgame: the program's own window dealt from a fixed seed. expected_speech writes out, word for
word from the engine's steps of the same seed, what must be heard, the answers to T, W and R, which keys the human
presses, and for each notification the time the game's speaking-time rule gives its words. The session turns the
screen reader on as a desktop does (AT-SPI's ScreenReaderEnabled), so the game waits for the words at the default
pace; the first rounds, from the human's declaration to their next turn, are played so and held to the bounds
below, from the sound the session's speech output heard (speech_sink.py): the board's time against a sighted
player's, the sound against the board, "Your turn" heard soon after the board gave it, and the words as heard
within the time the rule gave them. In Japanese (a ja_JP.UTF-8 session, whose speech-dispatcher speaks Japanese
with Open JTalk) every notification must reach Open JTalk as the game wrote it: no mark named, no Latin letter.
Then the player asks T, W and R, W again while their own declaration shows, picks the fastest pace, and the rest of
the game takes seconds.

Every wait is for a line of Orca's log or for the speech to go quiet, with a bound of its own and what it waits
for in its message; all of them end within the check's own limit, and a wait ends at once when Orca can no longer
speak (speech_output.py).

Usage: orca_check.py TESTGAME EXPECTED_SPEECH LANGUAGE (ja or en) [PLAYERS [ROUNDS [LIMIT]]]: ROUNDS at the
default pace, 1 unless given, "all" for the whole game (bench/orca_pace.sh measures a game so, and holds nothing
to the bounds), 0 for the whole game at the fastest pace; LIMIT the check's own limit in seconds (540). Run by
session.sh, which gives it its own PID namespace, home, session bus, X server and speech output. Orca's log,
orca-LANGUAGE.log, is kept in KAZURA_ORCA_LOG_DIR when it is set, and otherwise with the session's logs, which are
kept when the test fails.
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
import unicodedata

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
from speech_output import SpeechOutput  # noqa: E402

SEED = 2026
WAIT = 30  # seconds for any one thing to be heard
QUIET = 2.0  # seconds without sound after which Orca has said everything (a busy synthesizer pauses too)
PAUSE = 0.3  # seconds without sound between two utterances; a comma or a space in the words is shorter

# The bounds a paced round is held to.
# A round's board time against a sighted player's (one second a bubble at the default pace), with half a second
# beside it for the key's way through the screen reader to the game and Orca's reading of the last event.
ROUND_OVER_SIGHTED = 1.5
ROUND_MARGIN = 0.5
# The sound heard in a round against the board's time.
SOUND_OVER_BOARD = 1.0
# "Your turn" heard after the board gave it; a loaded machine starts each utterance later (a synthesizer that
# starts as a process of its own, as Open JTalk does, most of all), so the suite allows a second more than the
# bound that bench/orca_pace.sh measures on a quiet machine.
TURN_LATE = 1.5
TURN_LATE_MARGIN = 1.0
# The words of a round as heard against the time the speaking-time rule gives them: the sound of each utterance is
# its own length whatever the machine's load, so this holds the rule itself. The rule leaves its words a tenth or
# more to spare (0.84 in Japanese, 0.85 in English when it was measured); a rule a sixth too fast leaves none and
# fails.
WORDS_OVER_RULE = 0.95

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{.*\})?$")
# What Open JTalk is handed, as the session's generic module logs it.
SYNTHESIZED = re.compile(r"synth command = \|printf %s '(.*)' \| open_jtalk ")


def Role(name):
    """A role as Orca names it in the session's language: AT-SPI's own translation ("frame", "フレーム")."""
    try:
        language = os.environ.get("LANG", "C").split(".")[0]
        return gettext.translation("at-spi2-core", "/usr/share/locale", languages=[language]).gettext(name)
    except OSError:
        return name


# What the windows show, in each language.
WORDS = {
    "ja": {"settings item": "設定変更(N)", "record key": "m", "players": "プレイヤー人数", "five": "５人",
           "games": "プレイ回数", "one game": "１回", "two games": "２回", "results": "KAZURA成績",
           "series": "シリーズの成績", "record": "成績", "record title": "KAZURA成績", "you": "ＹＯＵ", "a": "Ａ",
           "total": "合計点", "4 players": "４人", "5 players": "５人", "first": "１位", "over": "ゲーム終了",
           "your turn": "あなたの番", "slow": "ゆっくり", "showing yours": "あなたの宣言を表示中",
           "written hint": "ヒント: ", "empty": "空欄", "notes table": "推理メモ",
           "notes row": [r"2", r"全部で2枚", r"見えている\d枚", r"見えていない\d枚"]},
    "en": {"settings item": "Settings", "record key": "o", "players": "Players", "five": "5",
           "games": "Games in a series", "one game": "1", "two games": "2", "results": "KAZURA Results",
           "series": "Series results", "record": "Record", "record title": "KAZURA Record", "you": "YOU", "a": "A",
           "total": "Total", "4 players": "4", "5 players": "5", "first": "1st", "over": "Game over",
           "your turn": "Your turn", "slow": "Slow", "showing yours": "Showing your declaration",
           "written hint": "Hint: ", "empty": "empty", "notes table": "Deduction notes",
           "notes row": [r"2", r"2 in all", r"\d seen", r"\d unseen"]},
}


class Deadline:
    """The check's own limit: every wait is bounded by it too, so a check that cannot go on fails with what it was
    waiting for, well before the test's limit would end it without a word."""

    def __init__(self, seconds):
        self.seconds = seconds
        self.end = time.monotonic() + seconds

    def bound(self, timeout, what):
        left = self.end - time.monotonic()
        if left <= 0:
            raise AssertionError("the check's own limit of %d s ran out before waiting for %s" % (self.seconds, what))
        return min(timeout, left)


DEADLINE = Deadline(540)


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
        timeout = DEADLINE.bound(timeout, what)
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if heard(self.speech()):
                return
            trouble = self.output.trouble() if self.output else None
            if trouble:
                raise SpeechFailed("%s, while waiting for %s; last heard: %r" % (trouble, what, self.speech()[-5:]))
            time.sleep(0.05)
        raise AssertionError("not heard within %.0f s: %s; last heard: %r" % (timeout, what, self.speech()[-10:]))


class SpeechFailed(Exception):
    """Orca cannot speak any more: no key press can help."""


def Plain(spoken):
    """Orca ends an utterance with a full stop for the pause after it; the game's words end with a space so that it
    adds none."""
    spoken = spoken.strip()
    return spoken[:-1] if spoken.endswith(".") else spoken


def Expected(tool, language, players):
    """What must be heard, in order: (kind, text, rule) with kind say, hint, key, or ask T, ask W, ask R, and for
    each say the seconds the speaking-time rule gives its words."""
    output = subprocess.run([tool, str(players), str(SEED), language], check=True, capture_output=True,
                            text=True, timeout=60).stdout
    steps = []
    for line in output.splitlines():
        kind, text = line.split(" ", 1)
        if kind == "words":
            assert steps and steps[-1][0] == "say", output
            steps[-1] = (steps[-1][0], steps[-1][1], int(text) / 1000)
            continue
        if kind == "ask":
            kind, text = kind + " " + text[0], text[2:]
        assert kind in ("say", "hint", "key", "ask T", "ask W", "ask R"), line
        steps.append((kind, text if kind == "key" else Plain(text), None))
    assert steps and all(rule is not None for kind, _, rule in steps if kind == "say"), output
    return steps


def Utterances():
    """What the session's speech output played, one entry for each opening of its device (a synthesizer run per
    utterance opens it once an utterance): (opened, [(start, end) of each piece heard]) on the monotonic clock."""
    openings = []
    try:
        with open(os.path.join(os.environ["KAZURA_SESSION_LOGS"], "speech-sink.log"), encoding="utf-8") as log:
            for line in log:
                if line.startswith("opened "):
                    openings.append((float(line.split()[1]), []))
                elif line.startswith("sound ") and openings:
                    openings[-1][1].append(tuple(map(float, line.split()[1:3])))
    except OSError:
        pass
    return openings


def Sound():
    """The pieces of sound heard: (start, end) on the monotonic clock."""
    return [piece for _, pieces in Utterances() for piece in pieces]


def WaitQuiet(log, since, what):
    """Waits until Orca has said everything up to what it was given at `since`: a sound that began after it, then
    no sound for a moment (a busy synthesizer may fall silent before its queue is done). Returns when the last
    sound ended."""
    bound = DEADLINE.bound(WAIT * 3, "the speech to go quiet after " + what)
    end = time.monotonic() + bound
    while time.monotonic() < end:
        pieces = Sound()
        last = pieces[-1][1] if pieces else 0.0
        if pieces and pieces[-1][0] >= since and time.monotonic() > last + QUIET:
            return last
        trouble = log.output.trouble() if log.output else None
        if trouble:
            raise SpeechFailed(trouble)
        time.sleep(0.05)
    raise AssertionError("the speech did not go quiet within %.0f s after %s" % (bound, what))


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
    """The record window reads as a table, the keyboard starting on the row of the number of players the game was
    set for (five): its first cell with its row and column headers, then each cell the arrows reach; an empty cell
    says nothing in a row read whole."""
    Press(log, "alt+o", lambda said: w["settings item"] in said, "the options menu")
    said = Press(log, w["record key"],
                 lambda said: InOrder(said, w["record title"] + " " + Role("dialog")) and w["5 players"] in said and
                 any(line.startswith(w["record"]) for line in said), "the record window on the five players' row")
    assert w["4 players"] not in said, "the record window started on another row than the five players': %r" % said
    moved = Press(log, "Right", lambda said: any(line.startswith(w["first"] + " ") or line == w["first"]
                                                 for line in said), "the next column with its header")
    moved += Press(log, "Up", lambda said: w["4 players"] in said, "the row above")
    assert not any(line in (w["empty"], Role("blank")) or line.endswith(" " + w["empty"]) for line in said + moved), \
        "an empty cell was read in a row: %r" % (said + moved)
    # After the game the keyboard is back where it rests, not on a number button that takes nothing.
    back = Press(log, "Escape", lambda said: MainWindowAgain(said) and len(said) > said.index("escape") + 2
                 if "escape" in said else MainWindowAgain(said), "the main window again, with where the keyboard is")
    assert not any("grayed" in line for line in back), back
    print("record window:", said, moved, back)


def NotesRow(log, w):
    """The notes read each row whole, every cell with its column: Down from the first row reads the second."""
    said = Press(log, "ctrl+d", lambda said: any(line.startswith(w["notes table"]) for line in said),
                 "the notes with the keyboard in their table")
    start = len(log.speech())
    pattern = [re.compile(p) for p in w["notes row"]]

    def row_read(speech):
        at = 0
        for line in speech:
            if at < len(pattern) and pattern[at].fullmatch(line):
                at += 1
        return at == len(pattern)

    Key("Down")
    log.wait_for(lambda speech: row_read(speech[start:]), "the notes' second row read whole with its columns: %r"
                 % w["notes row"])
    print("notes:", said, log.speech()[start:])
    Press(log, "Escape", MainWindowAgain, "the main window again")


def Questions(log, w, answers, over=False):
    """T tells the table, W whose turn it is with the human's hidden tiles and the places (after the game, that it
    is over), R everything since the human's last turn again: each answer as the test wrote it out. The keys reach
    Orca, which says each (and stops what it was saying) before the game answers."""
    said = []
    for key, answer in (("t", answers["T"]), ("w", answers.get("W")), ("r", answers["R"])):
        if over and key == "w":
            said += Press(log, "w", lambda said: any(line.startswith(w["over"]) for line in said), "whose turn")
        else:
            said += Press(log, key, lambda said, answer=answer: answer in said, "the answer to %s: %r" % (key, answer))
        assert key in said, "Orca never saw the key %s: %r" % (key, said)
    print("questions:", said)


def PickPace(log, w, key):
    """The player picks a pace in the options menu's pace submenu by its access key: s slow, n the default, v the
    fastest."""
    Press(log, "alt+o", lambda said: w["settings item"] in said, "the options menu")
    said = Press(log, "p", lambda said: any(line.startswith(w["slow"]) for line in said), "the pace submenu")
    # The menus close, and Orca says where the keyboard is again.
    Press(log, key, lambda said: any(line != key for line in said), "the menus closing")
    print("pace submenu:", said)


def Median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def TurnHeard(pieces, turn):
    """When "Your turn" had been heard: the end of the first utterance that begins once the board gave the turn,
    an utterance being the pieces of sound with less than a pause between them (the one still sounding then is what
    came before)."""
    utterances = []
    for a, b in pieces:
        if utterances and a - utterances[-1][1] < PAUSE:
            utterances[-1][1] = b
        else:
            utterances.append([a, b])
    after = [b for a, b in utterances if a >= turn]
    return after[0] if after else pieces[-1][1]


def RoundsPaced(log, rounds, hold):
    """Each round at the default pace runs from the human's key to the notification that gives them their next
    turn. Prints, for each round and as medians: the seconds the board took against a sighted player's (a second for
    each notification that holds a bubble), the seconds of sound heard against the board's, how long after the
    board gave the turn it had all been heard, and the words as heard against the rule's time for them; then each
    utterance. With `hold`, the medians must keep to the bounds."""
    figures = []
    for number, (pressed, turn, quiet, told) in enumerate(rounds, 1):
        pieces = [(a, b) for a, b in Sound() if pressed <= a < quiet]
        assert pieces, "nothing was heard in round %d" % number
        heard = sum(b - a for a, b in pieces)
        board = turn - pressed
        sighted = len(told) - 1.0
        late = TurnHeard(pieces, turn) - turn
        # The game's words are what is heard from its first notification on; before it, Orca says the key.
        words = sum(b - a for a, b in pieces if a >= told[0][0])
        rule = sum(rule for _, _, rule in told)
        figures.append((board / sighted, heard / board, late, words / rule))
        print("round %d: board %.1f s against %.0f s sighted (%.2f); sound %.1f s, %.2f of the board; all heard "
              "%.1f s after the board gave the turn; words heard %.1f s against the rule's %.1f s (%.2f)"
              % (number, board, sighted, board / sighted, heard, heard / board, late, words, rule, words / rule))
        # Each notification with the sound that began while it was the newest.
        for i, (at, text, rule) in enumerate(told):
            until = told[i + 1][0] if i + 1 < len(told) else quiet
            own = [(a, b) for a, b in pieces if at <= a < until]
            began = own[0][0] - at if own else float("nan")
            print("    %+6.2f s  %-40s heard from %+5.2f s for %.2f s, the rule's words %.2f s"
                  % (at - pressed, text, began, sum(b - a for a, b in own), rule))
    medians = [Median([f[i] for f in figures]) for i in range(4)]
    print("median over %d rounds: board %.2f of the sighted round, sound %.2f of the board, all heard %.1f s after "
          "the board gave the turn, words %.2f of the rule's time" % (len(figures), *medians))
    if hold:
        over, sound, late, words = medians
        sighted = Median([len(told) - 1.0 for _, _, _, told in rounds])
        assert over * sighted <= ROUND_OVER_SIGHTED * sighted + ROUND_MARGIN, \
            "a round took %.2f times as long as a sighted player's (bound %.1f)" % (over, ROUND_OVER_SIGHTED)
        assert sound <= SOUND_OVER_BOARD, "the sound took %.2f of the board's time (bound %.1f)" % (
            sound, SOUND_OVER_BOARD)
        assert late <= TURN_LATE + TURN_LATE_MARGIN, "'Your turn' was heard %.1f s after the board gave it " \
            "(bound %.1f s, %.1f s on a loaded machine)" % (late, TURN_LATE, TURN_LATE + TURN_LATE_MARGIN)
        assert words <= WORDS_OVER_RULE, "the words took %.2f of the time the speaking-time rule gives them " \
            "(bound %.1f): the rule is too fast" % (words, WORDS_OVER_RULE)


def Synthesized():
    """The texts the session's generic module handed Open JTalk, in order."""
    try:
        with open(os.path.join(os.environ["KAZURA_SESSION_LOGS"], "open-jtalk.log"), encoding="utf-8",
                  errors="replace") as log:
            return [m.group(1).replace("'\\''", "'") for m in map(SYNTHESIZED.search, log) if m]
    except OSError:
        return []


def ReachedOpenJTalk(told, timed):
    """Each Japanese notification of the rounds at the default pace reached Open JTalk as the game wrote it
    (speech-dispatcher folds full-width letters and spaces to plain ones, as NFKC does): a mark named would add its
    name, the English voice would have spelled it in Latin letters and never handed it over. At the fastest pace a
    notification may be cut by the next before it is synthesized; those are counted, not held."""
    def plain(text):
        return " ".join(unicodedata.normalize("NFKC", text).split())

    handed = {plain(text) for text in Synthesized()}
    paced = [text for round in timed for _, text, _ in round[3]]
    assert paced, "no round at the default pace to compare with what Open JTalk was handed"
    missing = [text for text in dict.fromkeys(paced) if plain(text) not in handed]
    assert not missing, "not handed to Open JTalk as written (a mark named, or read by another voice): %r; " \
        "what it was handed: %r" % (missing[:5], Synthesized()[-20:])
    latin = [text for text in told if re.search("[A-Za-z]", text)]
    assert not latin, "Japanese notifications with Latin letters, which Open JTalk spells: %r" % latin[:5]
    reached = sum(plain(text) in handed for text in dict.fromkeys(told))
    print("the %d notifications of the paced rounds reached Open JTalk as written (%d of the game's %d)" %
          (len(paced), reached, len(dict.fromkeys(told))))


def Start(command, env, **kwargs):
    return subprocess.Popen(command, env=env, start_new_session=True, **kwargs)


def ScreenReaderOn(env):
    """Sets AT-SPI's ScreenReaderEnabled on the session's accessibility bus, as a desktop does when it starts the
    screen reader, once the bus launcher answers (bounded)."""
    command = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
               "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:ScreenReaderEnabled",
               "variant:boolean:true"]
    end = time.monotonic() + DEADLINE.bound(WAIT, "AT-SPI's bus launcher")
    while True:
        done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=WAIT)
        if done.returncode == 0:
            return
        assert time.monotonic() < end, "AT-SPI's bus launcher did not take ScreenReaderEnabled: %s" % done.stderr
        time.sleep(0.1)


def PlayTheGame(log, expected, w, rounds):
    """Starts the game and presses the human's keys as the game's own list of steps reaches their turns; every
    step must be heard, in order, once. The first `rounds` rounds are played at the default pace, with the keys
    pressed once Orca has gone quiet; at the next turn the questions are asked, W again at the slow pace while the
    human's own declaration shows, then the fastest pace is picked. Returns the rounds: (key pressed, turn given
    back, quiet again, [(when Orca had it, text, rule) for each notification]), and the answers."""
    told = [text for kind, text, _ in expected if kind == "say"]
    rules = [rule for kind, _, rule in expected if kind == "say"]
    toldSet = set(told)

    def game_heard(speech):
        return [s for s in speech if s in toldSet]

    def heard_timed():
        return [(at, s) for at, s in log.timed_speech() if s in toldSet]

    Press(log, "ctrl+n", lambda said: len(game_heard(said)) >= 1, "the deal: %r" % told[0])
    said = turn = 0
    answers = {}
    timed = []
    pressed = None
    for kind, text, _ in expected:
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
            # H on their turn: the hint is spoken once, and the notes that open with it say it no second time.
            heard = Press(log, "h", lambda heard, text=text: text in heard, "the hint %r" % text)
            WaitQuiet(log, time.monotonic(), "the hint")
            heard = log.speech()[len(log.speech()) - len(heard):]
            assert heard.count(text) == 1 and not any(w["written hint"] in line for line in heard), \
                "the hint was not said once: %r" % heard
            print("hint:", heard)
            continue
        turn += 1
        if turn <= rounds + 1:
            times = heard_timed()
            quiet = WaitQuiet(log, times[said - 1][0], "the turn %d" % turn)
            if pressed is not None:
                round_told = [(times[i][0], told[i], rules[i]) for i in range(before, said)]
                timed.append((pressed, times[said - 1][0], max(quiet, times[said - 1][0]) + QUIET, round_told))
        if turn == max(rounds, 1) + 1:
            Questions(log, w, answers)
            if rounds >= 1 and rounds != float("inf"):
                # W while the human's own declaration shows says so; the slow pace leaves the time to ask it.
                PickPace(log, w, "s")
                Press(log, text, lambda heard: len(game_heard(heard)) >= 1, "the declaration by key %s" % text)
                Press(log, "w", lambda heard: any(line.startswith(w["showing yours"]) for line in heard),
                      "W while the human's own declaration shows")
                PickPace(log, w, "v")
                continue
        if turn <= rounds + 1:
            pressed = time.monotonic()
            before = said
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
        end = time.monotonic() + DEADLINE.bound(WAIT, "openbox")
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
        game_heard, told, answers, timed = PlayTheGame(log, expected, w, rounds)
        if timed:
            # The whole game measured is the benchmark's: its figures are printed, not held.
            RoundsPaced(log, timed, hold=rounds != float("inf"))
        SeriesWindow(log, w, len(log.speech()) - 1)
        RecordWindow(log, w)
        Questions(log, w, answers, over=True)
        NotesRow(log, w)
        # Orca handles events in order: whatever the game could still have made it repeat is in the log by now.
        heard = game_heard(log.speech())
        assert heard == told, "heard, in order:\n%s\nexpected:\n%s" % ("\n".join(heard), "\n".join(told))
        print("heard %d notifications of %d steps in order, none twice" % (len(told), len(expected)))
        if language == "ja":
            ReachedOpenJTalk(told, timed)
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
    global DEADLINE
    game, tool, language = sys.argv[1:4]
    players = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    rounds = sys.argv[5] if len(sys.argv) > 5 else "1"
    rounds = float("inf") if rounds == "all" else int(rounds)
    DEADLINE = Deadline(int(sys.argv[6]) if len(sys.argv) > 6 else 540)
    logs = os.environ.get("KAZURA_ORCA_LOG_DIR") or os.environ["KAZURA_SESSION_LOGS"]
    os.makedirs(logs, exist_ok=True)
    started = time.monotonic()
    try:
        return Run(game, tool, language, players, rounds, logs)
    except BaseException:
        print("Orca's log: %s" % os.path.join(logs, "orca-%s.log" % language))
        raise
    finally:
        print("the check took %.0f s of its own limit of %d s" % (time.monotonic() - started, DEADLINE.seconds))


if __name__ == "__main__":
    sys.exit(main())
