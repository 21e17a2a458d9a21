#!/usr/bin/env python3
"""Plays KAZURA through the real AT-SPI bus, as a screen reader sees it: starts a game from the menu by its
action, hears the deal announced as an accessibility event, then finds named tiles and a pressable button "1";
then turns the screen reader on and off on the bus (ScreenReaderEnabled, as a desktop does as it starts and stops
one) and finds Wait for Speech following it. Run by session.sh, in a session of its own."""
import os
import subprocess
import sys
import time

from atspi_game import find_all, find_game


def main():
    try:
        import pyatspi
    except ImportError:
        print("FAIL: python3-pyatspi is not installed (bash scripts/test.sh installs it)")
        return 1
    binary = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    game = subprocess.Popen([binary], env=env)
    try:
        app = find_game(pyatspi)
        assert app is not None, "the game never appeared on the accessibility bus"

        nodes = []
        find_all(app, nodes)
        start = next((n for n in nodes if n.getRoleName() == "menu item" and n.name.startswith("開始")), None)
        assert start is not None, "no menu item 開始"
        heard = []

        def on_name(event):
            if event.source is not None and event.source.getRoleName() == "status bar":
                # The event carries the name it was sent with; the object may have moved on since.
                heard.append(event.any_data if isinstance(event.any_data, str) else event.source.name)

        pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
        start.queryAction().doAction(0)
        # The events reach this client only while its main loop runs.
        from gi.repository import GLib
        GLib.timeout_add(2500, lambda: pyatspi.Registry.stop() or False)
        pyatspi.Registry.start()
        print("heard:", heard)
        assert any("人で開始" in h for h in heard), heard

        for _ in range(100):
            nodes = []
            find_all(app, nodes)
            tiles = [n.name for n in nodes if "枚目" in (n.name or "")]
            if any(t.startswith("ＹＯＵ") and t.endswith("伏せ") for t in tiles) and \
                    any(t.startswith("Ａ") for t in tiles):
                break
            time.sleep(0.1)
        print("tiles:", tiles[:8])
        assert any(t.startswith("ＹＯＵ 1枚目 伏せ") for t in tiles), tiles
        assert any(t.startswith("Ａ ") and "枚目 " in t for t in tiles), tiles

        button = next((n for n in nodes if n.getRoleName() == "push button" and n.name == "1"), None)
        assert button is not None, "no push button 1"
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        print("button 1 actions:", names)
        assert "Press" in names or "press" in [n.lower() for n in names], names
        status = [n.name for n in nodes if n.getRoleName() == "status bar"]
        print("status:", status)
        assert any(s.strip() for s in status), status

        # Wait for Speech follows a screen reader, not accessibility alone, which is on here from the start.
        wait = next((n for n in nodes if (n.name or "").startswith("読み上げを待つ")), None)
        assert wait is not None, "no menu item 読み上げを待つ: %r" % sorted({n.getRoleName() + " " + (n.name or "")
                                                                      for n in nodes if "menu" in n.getRoleName()})

        def checked():
            return wait.getState().contains(pyatspi.STATE_CHECKED)

        assert not checked(), "Wait for Speech is on with no screen reader"
        for on in (True, False):
            subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                            "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                            "string:ScreenReaderEnabled", "variant:boolean:%s" % str(on).lower()],
                           check=True, capture_output=True, timeout=10)
            for _ in range(100):
                if checked() == on:
                    break
                time.sleep(0.1)
            assert checked() == on, "Wait for Speech did not follow the screen reader turned %s within 10 s" % (
                "on" if on else "off")
            print("screen reader %s: Wait for Speech %s" % ("on" if on else "off", "checked" if on else "unchecked"))
        print("OK")
        return 0
    finally:
        game.terminate()
        game.wait(10)


if __name__ == "__main__":
    sys.exit(main())
