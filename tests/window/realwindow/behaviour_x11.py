"""Runs the table of behaviour on the real program under its own Xvfb.

Every row gets a fresh window. Keys go in as real X key events (xdotool),
the clipboard is set with xclip, a menu paste is a right-click on the box
and the menu's Paste chosen by its key, a write goes through AT-SPI's
EditableText. The box texts and the label are read from outside over
AT-SPI, the colours from the screen's pixels. Run with Debian's
/usr/bin/python3 (pyatspi); it starts its own session bus.

Usage: behaviour_x11.py --program VARNEL --cases behaviour.tsv --design design.json
"""
import argparse
import json
import shutil
import tempfile
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cases"))
import behaviour_table  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
from atspi_tree import descendants  # noqa: E402

pyatspi = None  # imported in the private session, in main()

TIMEOUT = 10.0  # seconds for any one thing to show; never a measure of speed
CORNER = (5, 3)  # from a box's top-left, clear of its digits, caret and frame
# Set from the design the program was built with, in main().
CLIENT = BAND_SPOT = BOX_PLACES = BOX_NAMES = TITLE = None


def wait_for(what, poll, timeout=TIMEOUT, step=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = poll()
        if value is not None and value is not False:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(step)


class Session:
    """Xvfb and what runs on it; every process is ended by its pid."""

    def __init__(self, program):
        self.program = program
        self.processes = []
        self.env = dict(os.environ)

    def start(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-dpi", "96",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            number = displayfd.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start")
        self.env["DISPLAY"] = f":{number}"
        os.environ["DISPLAY"] = self.env["DISPLAY"]

    def spawn(self, command, **kwargs):
        process = subprocess.Popen(command, env=self.env, **kwargs)
        self.processes.append(process)
        return process

    def end(self, process):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if process in self.processes:
            self.processes.remove(process)

    def stop(self):
        for process in reversed(list(self.processes)):
            self.end(process)

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=TIMEOUT, check=True)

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
        self.process = subprocess.Popen([session.program], env=env, stderr=subprocess.DEVNULL)
        session.processes.append(self.process)
        self.xid = wait_for("the window", self._find_window)
        session.run("xdotool", "windowfocus", "--sync", self.xid)
        info = session.run("xwininfo", "-id", self.xid).stdout
        field = lambda name: int(info.split(name + ":")[1].split()[0])  # noqa: E731
        self.left, self.top = field("Absolute upper-left X"), field("Absolute upper-left Y")
        try:
            app = wait_for("the accessible application", self._find_application)
        except AssertionError:
            desktop = fresh(pyatspi.Registry.getDesktop(0))
            seen = [(a.name, a.get_process_id()) for a in desktop if a is not None]
            raise AssertionError(f"no accessible application with pid {self.process.pid}; the registry has {seen}")
        nodes = list(descendants(app))
        self.boxes = [next(n for n in nodes if n.name == name) for name in BOX_NAMES]
        self.label = next(n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL)
        self.focus = 0
        wait_for("Text1 to have the focus", lambda: self.focused() == 0)

    def _find_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name",
                                f"^{TITLE}$"], env=self.session.env, capture_output=True, text=True).stdout.split()
        if self.process.poll() is not None:
            raise AssertionError("the program ended before its window showed")
        return found[0] if found else None

    def _find_application(self):
        for app in fresh(pyatspi.Registry.getDesktop(0)):
            if app is not None and app.get_process_id() == self.process.pid:
                nodes = list(descendants(app))
                if all(any(n.name == name for n in nodes) for name in BOX_NAMES):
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
        x = self.left + BOX_PLACES[self.focus][0] + 6
        y = self.top + BOX_PLACES[self.focus][1] + BOX_PLACES[self.focus][3] // 2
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
        ppm = subprocess.run(["import", "-window", "root", "-crop", f"{CLIENT[0]}x{CLIENT[1]}+{self.left}+{self.top}",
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
        behaviour_table.compare(problems, "window", at(*BAND_SPOT), row.window)
        for i in range(3):
            spot = (BOX_PLACES[i][0] + CORNER[0], BOX_PLACES[i][1] + CORNER[1])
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
    global CLIENT, BAND_SPOT, BOX_PLACES, BOX_NAMES, TITLE
    with open(args.design, encoding="utf-8") as file:
        design = json.load(file)
    CLIENT = tuple(design["client"])
    BOX_PLACES = [tuple(design["controls"][name]) for name in design["boxes"]]
    label = design["controls"][design["label"]]
    # Mid-way across the band between the label and the boxes.
    BAND_SPOT = (CLIENT[0] // 2, (label[1] + label[3] + BOX_PLACES[0][1]) // 2)
    BOX_NAMES = tuple(design["box_accessible_names"])
    TITLE = design["title"]
    if os.environ.get("VARNEL_BEHAVIOUR_SESSION") != "1":
        # The accessibility bus's socket lives in the runtime folder, by
        # default one per user: another test's bus would take it over. A
        # folder of its own, and a session bus of its own to start it from.
        runtime = tempfile.mkdtemp(prefix="varnel-atspi-")
        try:
            env = dict(os.environ, XDG_RUNTIME_DIR=runtime, VARNEL_BEHAVIOUR_SESSION="1")
            return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                   *sys.argv[1:]], env=env).returncode
        finally:
            shutil.rmtree(runtime, ignore_errors=True)
    global pyatspi
    import pyatspi as atspi

    pyatspi = atspi
    rows = behaviour_table.read(args.cases)

    session = Session(args.program)
    failed = 0
    try:
        session.start()
        failed = behaviour_table.run_rows(rows, "x11", lambda row: run_row(session, row))
    finally:
        session.stop()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
