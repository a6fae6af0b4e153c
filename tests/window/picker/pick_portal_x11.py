"""Pick from Screen through the desktop portal on X11, as an X11 program
under a Wayland desktop picks (XDG_SESSION_TYPE=wayland, Qt on xcb): the
real window's label menu, Debian's desktop portal frontend and a backend of
the test's own (tests/window/common/desktop_portal.py) on a session bus of
the test's own, on an X server of its own (tests/window/common/xsession.py).
The desktop is told which window its picker belongs to, the colour it
answers becomes the mix, a cancel changes nothing, and a second pick gives
the first up: its request is closed at the desktop, and its late answer
changes nothing. Boxes are read over AT-SPI.

Usage: pick_portal_x11.py VARNEL"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "atspi"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "common"))
import xsession  # noqa: E402
from atspi_tree import descendants, find_application, text_of  # noqa: E402
from desktop_portal import Portal  # noqa: E402

# The label's middle, in the design's pixels.
LABEL_SPOT = (52, 15)
# 64, 128 and 192 of 255, as the desktop sends them.
BLUE = "colour:0.250980392,0.501960784,0.752941176"
OPENED = ("0", "0", "0")

# The backend's answers, how many picks the user starts one after the other,
# and the boxes at the end.
ROWS = [
    ("a colour picked", [BLUE], 1, ("64", "128", "192")),
    ("cancelled by the user", ["cancel"], 1, OPENED),
    ("the desktop's picker failed", ["error"], 1, OPENED),
    # The first answer, black, comes once the second pick reached the desktop.
    ("a new pick gives the old one up", ["late:0,0,0", BLUE], 2, ("64", "128", "192")),
]


def poll(read, expected, timeout=10.0):
    deadline = time.monotonic() + timeout
    value = read()
    while value != expected and time.monotonic() < deadline:
        time.sleep(0.05)
        value = read()
    return value


def choose_pick(session, window):
    """The label's menu by a right click, Pick from Screen (second to last)
    by the keyboard."""
    x, y = window.left + LABEL_SPOT[0], window.top + LABEL_SPOT[1]
    # Never --sync: a move to where the pointer already is makes no motion.
    # A click with no motion before it since the last menu was measured to
    # open none: the pointer comes from beside the spot.
    session.run("xdotool", "mousemove", str(x - 8), str(y))
    time.sleep(0.1)
    session.run("xdotool", "mousemove", str(x), str(y))
    time.sleep(0.15)
    session.run("xdotool", "click", "3")

    def shown():
        found = session.run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(window.process.pid), "",
                            check=False).stdout.split()
        return len(found) > 1
    if not poll(shown, True):
        return "the label's menu did not show"
    session.run("xdotool", "key", "--delay", "30", "Up", "Up", "Return")
    if poll(shown, False):
        return "the label's menu did not close"
    return None


def run_row(session, program, answers, picks, boxes):
    portal = Portal(session.spawn, answers)
    window = None
    try:
        env = dict(session.env, QT_QPA_PLATFORM="xcb", XDG_SESSION_TYPE="wayland",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        window = session.open_window([program], "Varnel", env=env)
        nodes = list(descendants(find_application(window.process.pid)))
        box_nodes = [next(n for n in nodes if n.name == name) for name in ("Red", "Green", "Blue")]

        def texts():
            return tuple(text_of(node) for node in box_nodes)
        problems = []
        for number in range(1, picks + 1):
            problem = choose_pick(session, window)
            if problem:
                return [f"pick {number}: {problem}"]
            if not portal.wait_for(f"pick {number} "):
                return [f"pick {number} never reached the desktop: {portal.lines}"]
        parent = f"pick 1 parent=x11:{int(window.xid):x}"
        if not portal.saw(parent):
            problems.append(f"the desktop was told {portal.lines[1:2]}, expected {parent!r}")
        if not portal.wait_for(f"answered {picks}"):
            problems.append(f"pick {picks} was not answered: {portal.lines}")
        if picks > 1:
            if not portal.wait_for("closed 1"):
                problems.append(f"the pick given up was not closed at the desktop: {portal.lines}")
            # Its late answer, then a moment for it to reach the window.
            if not portal.wait_for("answered 1"):
                problems.append(f"the first pick's late answer never came: {portal.lines}")
            time.sleep(0.3)
        if poll(texts, boxes) != boxes:
            problems.append(f"boxes are {texts()}, expected {boxes}")
        time.sleep(0.2)
        if texts() != boxes:
            problems.append(f"boxes changed later, to {texts()}")
        return problems
    finally:
        if window:
            window.close()
        portal.stop()
        session.end(portal.process)


def main():
    program = os.path.abspath(sys.argv[1])
    failures = []
    with xsession.Session(prefix="varnel-portal-x11-") as session:
        try:
            session.start_x()
            session.start_bus()
            session.start_accessibility()
        except (AssertionError, OSError, subprocess.SubprocessError) as error:
            print(f"the world did not start: {error}", file=sys.stderr)
            return 1
        # This process reads the boxes over AT-SPI.
        session.export()
        for name, answers, picks, boxes in ROWS:
            try:
                problems = run_row(session, program, answers, picks, boxes)
            except AssertionError as error:  # the harness's bounded waits
                problems = [str(error)]
            if problems:
                failures.append(f"FAIL {name}: {'; '.join(problems)}")
                print(failures[-1], file=sys.stderr)
            else:
                print(f"PASS {name} (the desktop: {' '.join(answers)}; boxes {' '.join(boxes)})")
    print(f"{len(ROWS)} rows, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
