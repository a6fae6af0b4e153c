"""Runs the table of behaviour on the real program under its own Xvfb.

Every row gets a fresh window. Keys go in as real X key events (xdotool),
the clipboard is set with xclip, a menu paste is a right-click on the box
and the menu's Paste chosen by its key, a write goes through AT-SPI's
EditableText. The box texts and the label are read from outside over
AT-SPI, the colours from the screen's pixels. Run with Debian's
/usr/bin/python3 (pyatspi); it starts its own X server, session bus and
accessibility bus (tests/window/common/xsession.py).

Usage: behaviour_x11.py --program VARNEL --cases behaviour.tsv --design design.json
"""
import argparse
import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
for folder in ("../../cases", "../atspi", "../common"):
    sys.path.insert(0, os.path.join(here, folder))
import behaviour_table  # noqa: E402
import xsession  # noqa: E402
from atspi_tree import descendants  # noqa: E402
from design import Design  # noqa: E402
from xsession import TIMEOUT, wait_for  # noqa: E402

pyatspi = None  # imported once the test's own accessibility bus is up, in main()
DESIGN = None  # the design the program was built with, read in main()


class Session(xsession.Session):
    """Xvfb, a session bus and an accessibility bus of the test's own, the
    program and the clipboard's owners on them."""

    def __init__(self, program):
        super().__init__(prefix="varnel-behaviour-")
        self.program = program

    def clipboard(self):
        """The clipboard's text, or None while it has no owner yet."""
        # Bytes: text mode would turn a CR LF on the clipboard into LF.
        read = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.env, capture_output=True,
                              timeout=TIMEOUT)
        return read.stdout.decode("utf-8") if read.returncode == 0 else None

    def num_lock(self):
        return "Num Lock:    on" in self.run("xset", "q").stdout

    def set_num_lock(self, on):
        if self.num_lock() != on:
            self.run("xdotool", "key", "Num_Lock")
            wait_for(f"Num Lock {'on' if on else 'off'}", lambda: self.num_lock() == on)


def fresh(node):
    # The library caches names and states, updated by events that may still
    # be on their way; the checks read what the window holds now.
    node.clear_cache()
    return node


class Window:
    def __init__(self, session):
        self.session = session
        env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.window = session.open_window([session.program], DESIGN.title, env=env, stderr=subprocess.DEVNULL)
        self.process = self.window.process
        self.left, self.top = self.window.left, self.window.top
        try:
            app = wait_for("the accessible application", self._find_application)
        except AssertionError:
            desktop = fresh(pyatspi.Registry.getDesktop(0))
            seen = [(a.name, a.get_process_id()) for a in desktop if a is not None]
            raise AssertionError(f"no accessible application with pid {self.process.pid}; the registry has {seen}")
        nodes = list(descendants(app))
        self.boxes = [next(n for n in nodes if n.name == name) for name in DESIGN.box_accessible_names]
        self.label = next(n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL)
        self.focus = 0
        wait_for("Text1 to have the focus", lambda: self.focused() == 0)

    def _find_application(self):
        for app in fresh(pyatspi.Registry.getDesktop(0)):
            if app is not None and app.get_process_id() == self.process.pid:
                nodes = list(descendants(app))
                if all(any(n.name == name for n in nodes) for name in DESIGN.box_accessible_names):
                    return app
        return None

    def focused(self):
        for i, box in enumerate(self.boxes):
            if fresh(box).getState().contains(pyatspi.STATE_FOCUSED):
                return i
        return None

    def visible_windows(self):
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                              env=self.session.env, capture_output=True, text=True).stdout.split()

    def keys(self, keys):
        if keys:
            self.session.run("xdotool", "key", "--delay", "30", *keys)

    def settle(self, tabs):
        """Sends Tab `tabs` times and waits for the focus to follow each: X
        hands a client its events in order, so every key sent before has
        been handled too."""
        for _ in range(tabs):
            self.keys(["Tab"])
            self.focus = (self.focus + 1) % 3
            wait_for(f"the focus to reach Text{self.focus + 1}", lambda: self.focused() == self.focus)

    def menu_paste(self):
        # A right-click leaves the insertion point where it was; the menu
        # takes the keyboard, so its P goes to the menu, not to the box.
        box = DESIGN.boxes[self.focus]
        x = self.left + box[0] + 6
        y = self.top + box[1] + box[3] // 2
        self.session.run("xdotool", "mousemove", str(x), str(y))
        time.sleep(0.1)
        self.session.run("xdotool", "click", "3")
        wait_for("the box's menu", lambda: len(self.visible_windows()) > 1)
        self.keys(["p"])
        wait_for("the box's menu to close", lambda: len(self.visible_windows()) == 1)

    def texts(self):
        out = []
        for box in self.boxes:
            text = fresh(box).queryText()
            out.append(text.getText(0, text.characterCount))
        return tuple(out)

    def code(self):
        return fresh(self.label).name

    def pixels(self):
        width, height = DESIGN.client
        ppm = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{self.left}+{self.top}",
                              "-depth", "8", "ppm:-"], env=self.session.env, capture_output=True, check=True,
                             timeout=TIMEOUT).stdout
        header = ppm.split(maxsplit=4)
        width, data = int(header[1]), header[4]
        return lambda x, y: tuple(data[(y * width + x) * 3 : (y * width + x) * 3 + 3])

    def close(self):
        self.session.end(self.process)


def run_row(session, row):
    problems = []
    session.set_num_lock(False)
    window = Window(session)
    clip = None
    try:
        pending = []
        for kind, value in row.actions:
            if kind == "key":
                key, moves = behaviour_table.xdotool_key(value)
                pending.append(key)
                window.focus = (window.focus + moves) % 3
                continue
            window.keys(pending)
            pending = []
            if kind == "numlock":
                session.set_num_lock(value)
            elif kind in ("clip", "paste"):
                if clip:
                    session.end(clip)
                clip = session.spawn(["xclip", "-quiet", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                clip.stdin.write(value.encode("utf-8"))
                clip.stdin.close()
                wait_for("the clipboard", lambda: session.clipboard() == value)
                if kind == "paste":
                    window.menu_paste()
            elif kind == "write":
                # Around the whole tab order, so the keys before have landed,
                # and back to the box the write is for.
                window.settle(3)
                if not window.boxes[window.focus].queryEditableText().setTextContents(value):
                    problems.append(f"writing {value!r} to Text{window.focus + 1} was refused")
        window.keys(pending)
        window.settle(1)

        texts = window.texts()
        for i in range(3):
            behaviour_table.compare(problems, f"Text{i + 1}", texts[i], row.texts[i])
        behaviour_table.compare(problems, "code", window.code(), row.code)
        at = window.pixels()
        behaviour_table.compare(problems, "window", at(*DESIGN.band_spot), row.window)
        for i, spot in enumerate(DESIGN.box_spots):
            behaviour_table.compare(problems, f"tints, Text{i + 1}", at(*spot), row.tints[i])
        return problems
    finally:
        window.close()
        if clip:
            session.end(clip)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--cases", required=True)
    parser.add_argument("--design", required=True)
    args = parser.parse_args()
    global DESIGN, pyatspi
    DESIGN = Design(args.design)
    rows = behaviour_table.read(args.cases)

    session = Session(args.program)
    failed = 0
    try:
        session.start_x()
        session.start_bus()
        session.start_accessibility()
        session.export()
        import pyatspi as atspi

        pyatspi = atspi
        failed = behaviour_table.run_rows(rows, "x11", lambda row: run_row(session, row))
    finally:
        session.stop()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
