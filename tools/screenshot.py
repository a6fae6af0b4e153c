#!/usr/bin/env python3
"""The pictures of the program that the README and the metainfo show, all
from one run of the built program on an X server of its own
(tests/window/common/xsession.py), so that they never drift from it:

    window.png     the window after typing 255, 128 and 64
    menu.png       the same window with the code's menu open
    magnifier.png  Pick from Screen: the magnifier over a picture

    screenshot.py --program build/app/qt/varnel --design build/tools/design.json --out FOLDER

scripts/screenshot builds the program and runs this. Every wait has a bound;
what it started is ended, also when it fails.
"""
import argparse
import colorsys
import os
import subprocess
import sys
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(SOURCE, "tests", "window", "common"))
import xsession  # noqa: E402
from design import Design  # noqa: E402

SCREEN = (640, 400)
# Typed into the boxes, and so the mix the pictures show.
MIX = (255, 128, 64)
# Where the program's window is moved to: room for the menu below it and for
# the picture beside it.
WINDOW_AT = (16, 16)
# The picture the magnifier is shown over, and the pixel of it the pointer
# rests on.
PICTURE = (320, 24, 160, 96)
POINTER_IN_PICTURE = (62, 40)
MARGIN = 8


def fail(message):
    sys.exit(f"screenshot: {message}")


def picture_pixels(width, height):
    """Bands of hue from left to right, lighter towards the top, with a
    thin dark grid: the magnifier's cells show edges, not one flat colour."""
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            if x % 12 == 0 or y % 12 == 0:
                row += bytes((40, 40, 48))
                continue
            r, g, b = colorsys.hls_to_rgb(x / width, 0.75 - 0.45 * y / height, 0.85)
            row += bytes((round(r * 255), round(g * 255), round(b * 255)))
        rows.append(bytes(row))
    return rows


class Shots:
    def __init__(self, session, out):
        self.session = session
        self.out = out

    def run(self, *command, **kwargs):
        return self.session.run(*command, **kwargs)

    def grab(self, left, top, width, height):
        """The screen's pixels in that rectangle, RGB bytes row by row."""
        raw = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "-depth", "8",
                              "rgb:-"], env=self.session.env, capture_output=True, timeout=xsession.TIMEOUT,
                             check=True).stdout
        if len(raw) != width * height * 3:
            fail(f"the screen gave {len(raw)} bytes for {width} x {height} pixels")
        return raw

    def save(self, name, left, top, width, height):
        path = os.path.join(self.out, name)
        self.run("import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "+repage", "-strip",
                 "png:" + path)
        print(f"saved {path} ({width} x {height})")

    def pixel(self, x, y):
        return tuple(self.grab(x, y, 1, 1))

    def settled(self, what, rect):
        """Waits until two grabs of the rectangle a moment apart agree: the
        program has painted what it was asked to."""
        last = [None]

        def same():
            now = self.grab(*rect)
            if now == last[0]:
                return True
            last[0] = now
            return False

        xsession.wait_for(what, same, step=0.2)

    def shown(self, process):
        found = self.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(process.pid), "", check=False)
        return [self.geometry(xid) for xid in found.stdout.split()]

    def geometry(self, xid):
        info = self.run("xwininfo", "-id", xid).stdout
        field = {line.split(":")[0].strip(): line.split(":", 1)[1].strip() for line in info.splitlines() if ":" in line}
        return (xid, int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"]), int(field["Width"]),
                int(field["Height"]))


def union(*rects):
    left = min(r[0] for r in rects)
    top = min(r[1] for r in rects)
    right = max(r[0] + r[2] for r in rects)
    bottom = max(r[1] + r[3] for r in rects)
    return left, top, right - left, bottom - top


def around(rect, margin, screen):
    left, top = max(0, rect[0] - margin), max(0, rect[1] - margin)
    right = min(screen[0], rect[0] + rect[2] + margin)
    bottom = min(screen[1], rect[1] + rect[3] + margin)
    return left, top, right - left, bottom - top


def make(program, design, out):
    with xsession.Session(prefix="varnel-screenshot-") as session:
        session.start_x(f"{SCREEN[0]}x{SCREEN[1]}x24")
        shots = Shots(session, out)
        folder = session.folder
        # A grey desk with the picture on it, as the root's background.
        rows = [bytes((96, 96, 104)) * SCREEN[0] for _ in range(SCREEN[1])]
        px, py, pw, ph = PICTURE
        for y, row in enumerate(picture_pixels(pw, ph)):
            line = bytearray(rows[py + y])
            line[px * 3:(px + pw) * 3] = row
            rows[py + y] = bytes(line)
        desk = os.path.join(folder, "desk.ppm")
        with open(desk, "wb") as file:
            file.write(b"P6 %d %d 255\n" % SCREEN + b"".join(rows))
        # display sets the root's background and leaves; its status says
        # nothing, so the pixels are what is checked.
        subprocess.run(["display", "-window", "root", desk], env=session.env, capture_output=True,
                       timeout=xsession.TIMEOUT)
        corner = (px + pw - 2, py + ph - 2)
        if shots.pixel(*corner) != tuple(rows[corner[1]][corner[0] * 3:corner[0] * 3 + 3]):
            fail("could not paint the screen")

        # English, Qt's own look, and a store of its own: nothing of the
        # machine's desktop or of the user's kept colours.
        env = dict(session.env, LANGUAGE="", LC_ALL="C.UTF-8", LANG="C.UTF-8", QT_QPA_PLATFORM="xcb",
                   HOME=folder, XDG_DATA_HOME=os.path.join(folder, "data"),
                   XDG_CONFIG_HOME=os.path.join(folder, "config"), XDG_CACHE_HOME=os.path.join(folder, "cache"))
        for name in ("XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                     "QT_STYLE_OVERRIDE"):
            env.pop(name, None)
        window = session.open_window([program], design.title, env=env, stderr=subprocess.DEVNULL)
        shots.run("xdotool", "windowmove", "--sync", window.xid, *map(str, WINDOW_AT))
        window = xsession.Window(session, window.process, window.xid)
        # The window as it is, not as designed: a picture of another size
        # says the program has changed.
        client = shots.geometry(window.xid)[1:]
        shots.run("xdotool", "windowfocus", "--sync", window.xid)
        # Every part shows: the code, the tints and the band of the mix.
        shots.run("xdotool", "key", "--delay", "20", "ctrl+a", "2", "5", "5", "Tab", "1", "2", "8", "Tab", "6",
                  "4")
        band = (window.left + design.band_spot[0], window.top + design.band_spot[1])
        xsession.wait_for(f"the mix {MIX} in the window", lambda: shots.pixel(*band) == MIX)
        # The keyboard's focus given to the root: a caret that blinks would
        # make each run's picture differ from the last.
        root = shots.run("xwininfo", "-root").stdout.split("Window id:")[1].split()[0]
        shots.run("xdotool", "windowfocus", "--sync", root)
        shots.settled("the window", client)
        shots.save("window.png", *client)

        # The code's menu, opened by a right click on the label.
        label = (window.left + design.label_middle()[0], window.top + design.label_middle()[1])
        shots.run("xdotool", "mousemove", *map(str, label))
        time.sleep(0.2)
        shots.run("xdotool", "click", "3")
        menus = xsession.wait_for("the code's menu",
                                  lambda: [g for g in shots.shown(window.process) if g[0] != window.xid])
        opened = {g[0] for g in menus}
        menu = union(*[g[1:] for g in menus])
        frame = around(union(client, menu), MARGIN, SCREEN)
        shots.settled("the menu", frame)
        shots.save("menu.png", *frame)

        # The pointer onto the picture while the menu is open (its keys
        # still go to the menu), then Pick from Screen by its letter: the
        # magnifier opens where it is to stay.
        target = (px + POINTER_IN_PICTURE[0], py + POINTER_IN_PICTURE[1])
        shots.run("xdotool", "mousemove", *map(str, target))
        shots.run("xdotool", "key", design.menu_entry("pick-from-screen").letter)
        xsession.wait_for("the menu to close", lambda: not [g for g in shots.shown(window.process) if g[0] in opened])
        seen = [None]

        def magnifier_in_place():
            # Shown, and where it was at the last look.
            now = [g for g in shots.shown(window.process) if g[0] != window.xid]
            if now and now == seen[0]:
                return now
            seen[0] = now
            return None

        magnifier = union(*[g[1:] for g in xsession.wait_for("the magnifier", magnifier_in_place, step=0.2)])
        frame = around(union(client, magnifier, PICTURE), MARGIN, SCREEN)
        shots.settled("the magnifier", frame)
        shots.save("magnifier.png", *frame)
        shots.run("xdotool", "key", "Escape")
        window.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--design", required=True, help="design.json of the same build")
    parser.add_argument("--out", required=True, help="the folder the pictures are written to")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    try:
        make(os.path.abspath(args.program), Design(args.design), os.path.abspath(args.out))
    except (AssertionError, OSError, subprocess.SubprocessError) as error:
        fail(str(error))


if __name__ == "__main__":
    main()
