#!/usr/bin/env python3
"""The help windows read in full with Orca, as a blind player reads them: the rules (F1), How to Play, the Quick
Guide and About (from the Help menu), each opened by keys, then read with Tab and the arrow keys. Orca must say, in
the window's language, each window's opening line at once (How to Play's first callout, About's version line, the
rules' first text), a text's next line on Down (the guide's too), the game set's picture in words, every callout
and every row of the rules' table of tiles, and no button of the board that takes nothing. The Japanese windows are
read in a ja_JP.UTF-8 session, by Open JTalk.
Prints what Orca said in each window. Run by session.sh, in a session of its own.
Usage: help_speech.py TESTGAME LANGUAGE (ja or en), TESTGAME being kazura-testgame"""
import os
import re
import signal
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "orca"))
from orca_check import MainWindowAgain, OrcaLog, Press, Role, Start  # noqa: E402
from speech_output import SpeechOutput  # noqa: E402

WORDS = {
    "ja": {"rules": "ルールの説明", "first rule": "原作ゲームの考案者に感謝。",
           "turns": "２，３人の場合：タイルを捨てる", "turns 2": "ことができたら、続けて自分の", "tiles": "タイルの枚数", "game set": "1から7までの数字のタイル28枚と、それを立てる台",
           "rows": ["2人: 手札7枚、場7枚、伏せ7枚", "5人: 手札4枚、場4枚、伏せ4枚"],
           "operation key": "t", "operation": "操作の説明",
           "callouts": ["上の段は相手のタイル、中央の緑は場のタイル。", "自分のタイルは下の段に伏せて表示され、すべて無くなると順位・得点表示。",
                        "宣言時は右下の１から７のボタンを押す。", "宣言した数字は名前の横に出て、当たれば当たりと表示される。"],
           "about key": "a", "about": "バージョン情報", "guide key": "g", "guide": "遊び方ガイド", "version": "KAZURA Ver2 2009年3月14日作成"},
    "en": {"rules": "Rules", "first rule": "Thanks to the inventor of",
           "turns": "2 or 3 players: after a hit,", "turns 2": "the same player declares", "tiles": "Number of tiles",
           "game set": "28 tiles numbered 1 to 7 and the racks that hold them",
           "rows": ["2 players: 7 in each hand, 7 on the table, 7 face down",
                                                          "5 players: 4 in each hand, 4 on the table, 4 face down"],
           "operation key": "t", "operation": "How to Play",
           "callouts": ["The top rows are the opponents' tiles; the green middle is the table.",
                        "Your own tiles lie face down in the bottom row; when they are all gone, your place and points appear.",
                        "To declare, press a button 1 to 7 at the bottom right.",
                        "The declared number appears beside the player's name, and a hit shows “Hit!”."],
           "about key": "a", "about": "About KAZURA", "guide key": "g", "guide": "Quick Guide", "version": "KAZURA Version 2, 14 March 2009"},
}


def Said(said, text):
    """Orca says a line with its end marks as it likes: a full stop may go, a space may come before it."""
    def plain(line):
        return line.strip().rstrip(".。").replace(" ", "")
    return any(plain(text) in plain(line) for line in said)


def Opened(said, dialog):
    return any(line.startswith(dialog + " " + Role("dialog")) for line in said)


def GuideText(language):
    """The guide's page as plain text in a language, from the catalogue, without spaces."""
    ts = ElementTree.parse(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                                        "translations", "kazura_en.ts"))
    texts = []
    for context in ts.getroot().iter("context"):
        if context.findtext("name") == "kazura::GuideWindow":
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                if source.startswith("<p>"):
                    texts.append(source if language == "ja" else message.findtext("translation") or "")
    return re.sub(r"<[^>]*>|\s", "", "".join(texts))


def Guide(log, w, language):
    """The guide reads line by line: Down says its next line."""
    Press(log, "alt+h", lambda said: len(said) > 1, "the help menu")
    said = Press(log, w["guide key"], lambda said: Opened(said, w["guide"]), "the Quick Guide")
    NoIdleButton(said, "opening the Quick Guide")
    page = GuideText(language)

    def a_line(said):
        return any(len(line.replace(" ", "")) >= 4 and line.rstrip(".").replace(" ", "") in page for line in said)

    said += Press(log, "Down", a_line, "a line of the guide on Down")
    Press(log, "Escape", MainWindowAgain, "the main window again")
    print("guide:", said)


def NoIdleButton(said, where):
    assert not any("grayed" in line for line in said), "%s: a button that takes nothing was said: %r" % (where, said)


def Rules(log, w):
    said = Press(log, "F1", lambda said: Opened(said, w["rules"]) and Said(said, w["first rule"]), "the rules and their first line")
    NoIdleButton(said, "opening the rules")
    said += Press(log, "Tab", lambda said: Said(said, w["turns"]), "the rules' second text")
    said += Press(log, "Down", lambda said: Said(said, w["turns 2"]), "the second text's next line")
    said += Press(log, "Tab", lambda said: Said(said, w["tiles"]), "the rules' third text")
    said += Press(log, "Tab", lambda said: Said(said, w["game set"]), "the picture of the game set, read")
    said += Press(log, "Tab", lambda said: Said(said, w["rows"][0]), "the table of tiles, its first row")
    for _ in range(3):
        said += Press(log, "Down", lambda said: len(said) > 0, "the next row")
    log.wait_for(lambda speech: Said(speech[-3:], w["rows"][-1]), "the last row %r" % w["rows"][-1])
    said += log.speech()[-1:]
    Press(log, "Escape", MainWindowAgain, "the main window again")
    print("rules:", said)


def Operation(log, w):
    Press(log, "alt+h", lambda said: len(said) > 1, "the help menu")
    said = Press(log, w["operation key"], lambda said: Opened(said, w["operation"]) and Said(said, w["callouts"][0]),
                 "How to Play with its first callout")
    NoIdleButton(said, "opening How to Play")
    for callout in w["callouts"][1:]:
        said += Press(log, "Down", lambda said, callout=callout: Said(said, callout), "the callout %r" % callout)
    back = Press(log, "Escape", MainWindowAgain, "the main window again")
    print("how to play:", said)
    return back


def About(log, w):
    Press(log, "alt+h", lambda said: len(said) > 1, "the help menu")
    said = Press(log, w["about key"], lambda said: Opened(said, w["about"]) and Said(said, w["version"]),
                 "About with its version line")
    NoIdleButton(said, "opening About")
    Press(log, "Escape", MainWindowAgain, "the main window again")
    print("about:", said)


def main():
    game, language = sys.argv[1:3]
    logs = os.environ["KAZURA_SESSION_LOGS"]
    env = dict(os.environ)
    processes = []
    try:
        processes.append(Start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env))
        ready = os.path.join(env["HOME"], "openbox-ready")
        processes.append(Start(["openbox", "--sm-disable", "--startup", "touch " + ready], env))
        log = OrcaLog(os.path.join(logs, "orca-help-%s.log" % language))
        log.wait_for(lambda speech: os.path.exists(ready), "openbox starting")
        prefs = os.path.join(env["HOME"], "orca")
        os.makedirs(prefs)
        orca = Start(["orca", "-u", prefs, "--debug-file", log.slave_name], env, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL)
        processes.append(orca)
        log.output = SpeechOutput(orca)
        log.wait_for(lambda speech: "Screen reader on" in speech, "Orca starting")
        game_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
        processes.append(Start([game, "--lang", language, "--records", env["HOME"]], game_env))
        log.wait_for(lambda speech: "KAZURA " + Role("frame") in speech, "the main window taking focus")
        w = WORDS[language]
        Rules(log, w)
        Operation(log, w)
        Guide(log, w, language)
        About(log, w)
        print("OK")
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


if __name__ == "__main__":
    sys.exit(main())
