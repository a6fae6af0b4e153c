#!/usr/bin/env python3
"""Drives the real varnel.exe under Wine on a private Xvfb.

Every row of the table of behaviour runs in a fresh window: the keys go in
as real X key events (xdotool); varnel_probe.exe puts text on the clipboard,
sends a box WM_PASTE for a menu paste and WM_SETTEXT for a write, and reads
the texts from outside (WM_GETTEXT); the colours come from a screenshot.
Before the keys, each fresh window is checked in its opening state.

One Wine prefix serves the whole run, in a temporary folder removed at the
end, and its wineserver stays up between launches, so a launch costs well
under a second instead of a new prefix's ten.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cases"))
import behaviour_table  # noqa: E402

TIMEOUT = 20.0  # seconds for any one thing to show; never a measure of speed

# Client-area layout in pixels at 96 dpi.
CLIENT = (104, 64)
LAYOUT = {
    "Label1": (0, 0, 105, 31),
    "Text1": (1, 40, 35, 24),
    "Text2": (35, 40, 35, 24),
    "Text3": (69, 40, 35, 24),
}
BOXES = ("Text1", "Text2", "Text3")
# The band of window background between the label and the boxes.
BAND = [(x, y) for y in range(32, 39) for x in range(2, 102)]
# Bottom-left inside a box: clear of the sunken edge (2 px) and of the
# digits and the caret, which end two rows above the edge.
BOX_CORNER = [(x, y) for y in (20, 21) for x in range(2, 9)]


def find_program(name, fallback):
    found = shutil.which(name)
    if found:
        return found
    if os.access(fallback, os.X_OK):
        return fallback
    sys.exit(f"{name} is missing; scripts/test installs it")


WINE = find_program("wine64", "/usr/lib/wine/wine64")
WINESERVER = find_program("wineserver", "/usr/lib/wine/wineserver")


def wait_for(what, poll, timeout=TIMEOUT, step=0.1):
    """Polls until poll() gives something other than None."""
    deadline = time.monotonic() + timeout
    while True:
        value = poll()
        if value is not None:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(step)


class Session:
    """Xvfb, a Wine prefix and its wineserver, for the whole run."""

    def __init__(self, program, probe):
        self.program = program
        self.probe_exe = probe
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="varnel-wine-")
        self.env = dict(os.environ)
        self.env.update(
            WINEPREFIX=os.path.join(self.folder, "prefix"),
            WINEDEBUG="-all",
            # No Mono or Gecko: nothing here needs them, and asking for them
            # would open dialogs.
            WINEDLLOVERRIDES="mscoree,mshtml=",
        )

    def start(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,),
            stderr=subprocess.DEVNULL,
        )
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            number = displayfd.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start")
        self.env["DISPLAY"] = f":{number}"

        os.makedirs(self.env["WINEPREFIX"])  # the server starts in it
        self.server = subprocess.Popen([WINESERVER, "-f", "-p"], env=self.env)
        self.processes.append(self.server)
        subprocess.run([WINE, "wineboot", "--init"], env=self.env, check=True, timeout=300,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self):
        # Ends the Windows processes of this prefix only (wineboot's services
        # among them), then what this run started, by pid.
        if hasattr(self, "server"):
            subprocess.run([WINESERVER, "-k"], env=self.env, stderr=subprocess.DEVNULL, timeout=TIMEOUT)
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=TIMEOUT)

    def probe(self, *args):
        """The window as varnel_probe reads it, or None when there is none."""
        result = subprocess.run([WINE, self.probe_exe, *args], env=self.env, capture_output=True, timeout=TIMEOUT)
        if result.returncode != 0:
            return None
        window = {}
        for line in result.stdout.decode("utf-8").splitlines():
            fields = line.rstrip("\r").split("\t")
            if fields[0] == "focus":
                window["focus"] = fields[1]
            elif len(fields) >= 3:
                window[fields[0]] = (fields[1], tuple(int(v) for v in fields[2].split()))
                if len(fields) == 4:
                    window[fields[0] + ".selection"] = tuple(int(v) for v in fields[3].split())
        return window

    def screenshot(self):
        """The whole screen as a function (x, y) -> (r, g, b)."""
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, check=True, timeout=TIMEOUT).stdout
        header = ppm.split(maxsplit=4)
        width, maxval, pixels = int(header[1]), int(header[3]), header[4]
        assert maxval == 255, "expected an 8-bit screenshot"

        def at(x, y):
            i = (y * width + x) * 3
            return tuple(pixels[i : i + 3])

        return at

    def launch(self):
        window = Window(self, subprocess.Popen([WINE, self.program], env=self.env,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.processes.append(window.process)
        return window


class Window:
    def __init__(self, session, process):
        self.session = session
        self.process = process
        self.state = wait_for("the window", lambda: self._probe_complete())
        found = session.run("xdotool", "search", "--onlyvisible", "--name", "^Varnel$")
        self.xid = found.stdout.split()[0]

    def _probe_complete(self):
        state = self.session.probe()
        return state if state and all(name in state for name in ("window", "focus", *LAYOUT)) else None

    def keys(self, keys):
        self.session.run("xdotool", "windowfocus", "--sync", self.xid)
        if keys:
            self.session.run("xdotool", "key", "--delay", "40", *keys)

    def texts(self):
        state = self.session.probe()
        return tuple(state[name][0] for name in BOXES), state["Label1"][0]

    def close(self):
        self.session.probe("close")
        try:
            self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.session.processes.remove(self.process)


def check_region(problems, at, origin, offset, points, expected, what):
    wrong = {}
    for x, y in points:
        colour = at(origin[0] + offset[0] + x, origin[1] + offset[1] + y)
        if colour != expected:
            wrong[colour] = wrong.get(colour, 0) + 1
    if wrong:
        problems.append(f"column {what}: expected {expected}, found {wrong}")


def check_colours(problems, session, state, window_colour, tints):
    origin = state["window"][1][:2]
    at = session.screenshot()
    check_region(problems, at, origin, (0, 0), BAND, window_colour, "window")
    for name, tint in zip(BOXES, tints):
        check_region(problems, at, origin, state[name][1][:2], BOX_CORNER, tint, f"tints, {name}")


def check_opening(session, state):
    problems = []
    title, client = state["window"]
    if title != "Varnel":
        problems.append(f"title {title!r}")
    if client[2:] != CLIENT:
        problems.append(f"client area {client[2:]}")
    for name, place in LAYOUT.items():
        if state[name][1] != place:
            problems.append(f"{name} at {state[name][1]}, expected {place}")
    texts = tuple(state[name][0] for name in BOXES)
    if texts != ("0", "0", "0") or state["Label1"][0] != "000000":
        problems.append(f"at opening: texts {texts}, label {state['Label1'][0]!r}")
    if state["focus"] != "Text1" or state["Text1.selection"] != (0, 0):
        problems.append(f"focus in {state['focus']}, Text1 selection {state['Text1.selection']}")
    check_colours(problems, session, state, (0, 0, 0), [(0, 0, 0)] * 3)
    return [f"at opening: {p}" for p in problems]


def hex_text(text):
    """A text for the probe's command line: UTF-16 units as hex."""
    units = text.encode("utf-16-le")
    return "".join(f"{units[i + 1]:02X}{units[i]:02X}" for i in range(0, len(units), 2)) or "-"


def num_lock(session):
    return "Num Lock:    on" in session.run("xset", "q").stdout


def set_num_lock(session, window, on):
    """Num Lock by its key, which goes down in the focused box as any key."""
    if num_lock(session) != on:
        window.keys(["Num_Lock"])
        wait_for(f"Num Lock {'on' if on else 'off'}", lambda: True if num_lock(session) == on else None)


def probe_act(session, *args):
    result = subprocess.run([WINE, session.probe_exe, *args], env=session.env, capture_output=True,
                            timeout=TIMEOUT)
    if result.returncode != 0:
        raise AssertionError(f"varnel_probe {' '.join(args)} failed with {result.returncode}")


def settle(session, window, focus):
    """Tab, then wait until the probe sees the focus where it went: Wine
    hands the window its X events in order, so every key sent before has
    been handled too."""
    window.keys(["Tab"])
    focus = (focus + 1) % 3
    wait_for(f"the focus to reach {BOXES[focus]}",
             lambda: True if (session.probe() or {}).get("focus") == BOXES[focus] else None)
    return focus


def send_to_box(session, window, focus, *command):
    """Sends the focused box a message through the probe once the keys
    before have landed: one Tab away and, once it is sent, two on round to
    the box, with its insertion point put back where the message left it
    (Tab into a box selects its whole text)."""
    settle(session, window, focus)
    probe_act(session, command[0], BOXES[focus], *command[1:])
    selection = session.probe()[BOXES[focus] + ".selection"]
    settle(session, window, settle(session, window, (focus + 1) % 3))
    probe_act(session, "select", BOXES[focus], *(str(v) for v in selection))


def run_row(session, row):
    if num_lock(session):
        session.run("xdotool", "key", "Num_Lock")  # no window to reach yet
        wait_for("Num Lock off", lambda: None if num_lock(session) else True)
    window = session.launch()
    try:
        problems = check_opening(session, window.state)
        focus = 0
        pending = []
        for kind, value in row.actions:
            if kind == "key":
                key, moves = behaviour_table.xdotool_key(value)
                pending.append(key)
                focus = (focus + moves) % 3
                continue
            window.keys(pending)
            pending = []
            if kind == "numlock":
                set_num_lock(session, window, value)
            elif kind in ("clip", "paste"):
                probe_act(session, "clip", hex_text(value))
                if kind == "paste":
                    send_to_box(session, window, focus, "paste")
            elif kind == "write":
                send_to_box(session, window, focus, "write", hex_text(value))
        window.keys(pending)
        settle(session, window, focus)

        state = session.probe()
        for i, name in enumerate(BOXES):
            behaviour_table.compare(problems, name, state[name][0], row.texts[i])
        behaviour_table.compare(problems, "code", state["Label1"][0], row.code)
        check_colours(problems, session, window.state, row.window, row.tints)
        return problems
    finally:
        window.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--cases", required=True)
    args = parser.parse_args()

    rows = behaviour_table.read(args.cases)
    session = Session(args.program, args.probe)
    failures = left_out = 0
    try:
        session.start()
        for row in rows:
            why = row.left_out_by("wine")
            if why:
                print(f"left out {row.name} (wine: {why})")
                left_out += 1
                continue
            try:
                problems = run_row(session, row)
            except Exception:
                problems = [traceback.format_exc()]
            print(f"{'FAIL' if problems else 'ok  '} {row.name}")
            for problem in problems:
                print(f"     {row.name}: {problem}")
            failures += bool(problems)
    finally:
        session.stop()
    print(f"{len(rows)} rows: {len(rows) - failures - left_out} passed, {failures} failed, {left_out} left out")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
