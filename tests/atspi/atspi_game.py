"""What the AT-SPI checks share: walking the accessible tree and finding the game on the bus."""
import time


def find_all(node, found, depth=0):
    if node is None or depth > 12:
        return
    found.append(node)
    for i in range(node.childCount):
        try:
            find_all(node.getChildAtIndex(i), found, depth + 1)
        except Exception:
            pass


def find_game(pyatspi, seconds=10):
    """The game's application on the accessibility bus once it shows a window, or None."""
    app = None
    for _ in range(int(seconds * 10)):
        desktop = pyatspi.Registry.getDesktop(0)
        apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
        app = next((a for a in apps if a is not None and a.name.lower() == "kazura"), None)
        if app is not None and app.childCount > 0:
            return app
        time.sleep(0.1)
    return app
