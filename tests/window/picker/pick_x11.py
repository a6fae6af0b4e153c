"""Pick from Screen on the real program under Xvfb, on a screen painted so
that every pixel has a colour of its own (red = x mod 256, green = y mod 256,
blue from the high bits of both, the second X screen's with its top bit
set): a pick one pixel off, or on the wrong screen, fails loudly. Picks by
mouse and by keyboard at known physical positions, the magnifier's picture
and place, its accessible name, cancels, and grabs of the pointer and of the
keyboard that another program holds, with the note that says so.
Boxes and names are read over AT-SPI, pixels from the screen, all in a
world of the test's own (tests/window/common/xsession.py).

Usage: pick_x11.py --program VARNEL --setup NAME (one of SETUPS)"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "atspi"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "common"))
import xsession  # noqa: E402
from atspi_tree import descendants, find_application, text_of  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# Each setup: X screens (width, height), the monitors of screen 0 as
# (name, left, width), the program's environment and X resources.
SETUPS = {
    "scale-1": dict(env={"QT_SCALE_FACTOR": "1"}),
    "scale-1.25": dict(env={"QT_SCALE_FACTOR": "1.25"}),
    "scale-1.5": dict(env={"QT_SCALE_FACTOR": "1.5"}),
    "scale-2": dict(env={"QT_SCALE_FACTOR": "2"}),
    "xft-dpi-144": dict(resources="Xft.dpi: 144\n"),
    "two-monitors": dict(screens=[(2048, 768)], monitors=[("LEFT", 0, 1024), ("RIGHT", 1024, 1024)],
                         env={"QT_SCREEN_SCALE_FACTORS": "LEFT=1;RIGHT=2"}),
    "two-screens": dict(screens=[(1024, 768), (800, 600)], env={"QT_SCALE_FACTOR": "1.5"}),
}

# The label's middle and a box's, in the design's pixels at 96 dpi.
LABEL_SPOT = (52, 15)
BOX_SPOT = (18, 52)
# The bar under the magnifier's pixels holds the code; the square above it
# is the pixels.
failures = []


def pattern(x, y, screen=0):
    return (x % 256, y % 256, (((x >> 8) << 4 | (y >> 8)) & 0x7F) | (0x80 if screen else 0))


def code(colour):
    return "".join(f"{c:02X}" for c in colour)


def check(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: {actual!r}, expected {expected!r}")
        return False
    return True


def poll(read, expected, tries=60, step=0.05):
    value = read()
    for _ in range(tries):
        if value == expected:
            break
        time.sleep(step)
        value = read()
    return value


class Session:
    def __init__(self, setup, folder):
        self.setup = setup
        self.folder = folder
        self.screens = setup.get("screens", [(1024, 768)])
        self.world = xsession.Session(prefix="varnel-pick-")
        self.world.start_x(*[f"{width}x{height}x24" for width, height in self.screens])
        self.world.start_bus()
        self.world.start_accessibility()
        # This process reads the window over AT-SPI.
        self.world.export()
        self.env = self.world.env
        self.display = self.env["DISPLAY"]
        for number, (width, height) in enumerate(self.screens):
            self.paint(number, width, height)
        for name, left, width in setup.get("monitors", []):
            height = self.screens[0][1]
            self.run("xrandr", "--setmonitor", name, f"{width}/{width // 4}x{height}/{height // 4}+{left}+0", "none")
        if "resources" in setup:
            subprocess.run(["xrdb", "-merge"], input=setup["resources"].encode(), env=self.env, check=True)

    def start(self, command, **options):
        return self.world.spawn(command, **options)

    def run(self, *command, screen=None):
        env = self.env if screen is None else dict(self.env, DISPLAY=f"{self.display}.{screen}")
        return subprocess.run(command, env=env, check=True, capture_output=True, text=True, timeout=30)

    def paint(self, screen, width, height):
        picture = bytearray(b"P6 %d %d 255\n" % (width, height))
        for y in range(height):
            picture += b"".join(bytes(pattern(x, y, screen)) for x in range(width))
        path = os.path.join(self.folder, f"pattern{screen}.ppm")
        with open(path, "wb") as f:
            f.write(picture)
        # display sets the root's background and leaves; its status is 1
        # even then, so the pixels are what is checked.
        subprocess.run(["display", "-window", "root", path], env=dict(self.env, DISPLAY=f"{self.display}.{screen}"),
                       capture_output=True, timeout=60)
        if self.pixel(width - 1, height - 1, screen) != pattern(width - 1, height - 1, screen):
            sys.exit(f"could not paint screen {screen}")

    def pixel(self, x, y, screen=0):
        raw = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "rgb:-"],
                             env=dict(self.env, DISPLAY=f"{self.display}.{screen}"), capture_output=True,
                             check=True).stdout
        return tuple(raw[:3])

    def area(self, left, top, width, height, screen=0):
        raw = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "-depth", "8",
                              "rgb:-"], env=dict(self.env, DISPLAY=f"{self.display}.{screen}"), capture_output=True,
                             check=True).stdout
        return [[tuple(raw[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]

    def stop(self):
        self.world.stop()


def geometry(session, wid):
    info = session.run("xwininfo", "-id", wid).stdout
    field = {line.split(":")[0].strip(): line.split(":", 1)[1].strip() for line in info.splitlines() if ":" in line}
    return (int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"]), int(field["Width"]),
            int(field["Height"]), field["Map State"] == "IsViewable")


class Program:
    def __init__(self, session, path, env):
        self.session = session
        self.process = session.start([path], env=dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **env),
                                     stderr=subprocess.DEVNULL)
        for _ in range(200):
            found = subprocess.run(["xdotool", "search", "--all", "--pid", str(self.process.pid), "--name", "^Varnel$"],
                                   env=session.env, capture_output=True, text=True).stdout.split()
            shown = [w for w in found if geometry(session, w)[4]]
            if shown:
                self.wid = shown[0]
                break
            time.sleep(0.05)
        else:
            sys.exit("the window did not open")
        self.left, self.top, width, _, _ = geometry(session, self.wid)
        self.scale = width / 104
        self.xdotool("windowfocus", "--sync", self.wid)
        self.app = find_application(self.process.pid)
        nodes = list(descendants(self.app))
        self.boxes = [next(n for n in nodes if n.name == name) for name in ("Red", "Green", "Blue")]

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.session.env, check=True)

    def at(self, spot):
        return round(self.left + spot[0] * self.scale), round(self.top + spot[1] * self.scale)

    def move(self, x, y, screen=None):
        # Never --sync: it waits for a motion that a move to where the pointer
        # already is never makes.
        if screen is None:
            self.xdotool("mousemove", x, y)
        else:
            self.xdotool("mousemove", "--screen", screen, x, y)
        time.sleep(0.15)

    def click(self, x, y, button=1, screen=None):
        self.move(x, y, screen)
        self.xdotool("click", button)
        time.sleep(0.2)

    def keys(self, *names):
        self.xdotool("key", "--delay", "30", *names)
        time.sleep(0.2)

    def start_pick(self):
        """The label's menu by a right click, and Pick from Screen by its
        letter, S."""
        self.click(*self.at(LABEL_SPOT), button=3)
        # The keys go to the menu once it is shown.
        poll(lambda: len(self.shown_windows()) > 1, True)
        self.keys("s")
        poll(lambda: self.magnifier() is not None, True)

    def shown_windows(self):
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid), ""],
                               env=self.session.env, capture_output=True, text=True).stdout.split()
        return found

    def boxes_text(self):
        return tuple(text_of(b) for b in self.boxes)

    def expect_mix(self, what, colour):
        want = tuple(str(c) for c in colour)
        return check(f"{what}: boxes", poll(self.boxes_text, want), want)

    def shown_window(self, title):
        """The program's window named title (left, top, width, height), when shown."""
        found = subprocess.run(["xdotool", "search", "--all", "--pid", str(self.process.pid), "--name", f"^{title}$"],
                               env=self.session.env, capture_output=True, text=True).stdout.split()
        for wid in found:
            left, top, width, height, viewable = geometry(self.session, wid)
            if viewable:
                return left, top, width, height
        return None

    def magnifier(self):
        """The magnifier's window, when shown."""
        return self.shown_window("Varnel Magnifier")

    def accessible_names(self):
        return {node.name for node in descendants(self.app)}

    def note(self):
        """The window of the note that a pick did not start, when shown."""
        return self.shown_window("Varnel Note")

    def pointer(self):
        where = subprocess.run(["xdotool", "getmouselocation"], env=self.session.env, capture_output=True, text=True,
                               check=True).stdout.split()
        fields = dict(item.split(":") for item in where if ":" in item)
        return int(fields["x"]), int(fields["y"])


def names_heard(action, until):
    """The magnifier names a screen reader is told of while action runs and
    after it, until until(heard) holds or a busy machine's bound has passed,
    and how long action took."""
    import pyatspi
    from gi.repository import GLib

    heard = []

    def listener(event):
        if event.source is not None and event.source.getRoleName() != "label":
            heard.append(event.source.name)

    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    try:
        context = GLib.MainContext.default()
        started = time.monotonic()
        action()
        took = time.monotonic() - started
        # A loaded machine can deliver the event seconds late: wait for what
        # is expected, never for a fixed second.
        end = time.monotonic() + 15.0
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            if until(heard):
                break
            time.sleep(0.01)
    finally:
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")
    return heard, took


def focused(node):
    import pyatspi

    return node.getState().contains(pyatspi.STATE_FOCUSED)


def solid_block(picture, colour):
    """The bounding box (left, top, right, bottom) of the pixels of a
    colour, when they fill it; None otherwise."""
    spots = [(x, y) for y, row in enumerate(picture) for x, c in enumerate(row) if c == colour]
    if not spots:
        return None
    left, right = min(x for x, _ in spots), max(x for x, _ in spots)
    top, bottom = min(y for _, y in spots), max(y for _, y in spots)
    if len(spots) != (right - left + 1) * (bottom - top + 1):
        return None
    return left, top, right, bottom


def check_magnifier(program, what, hotspot_colour, monitor, screen=0):
    """A window beside the pointer whose square of pixels has a middle block
    of at least 6 x 6 in exactly the hotspot's colour, whole on the
    monitor, and an accessible object named by the code."""
    shown = poll(program.magnifier, "never", tries=10)
    if not shown:
        failures.append(f"{what}: no magnifier shown")
        return
    left, top, width, height = shown
    m_left, m_top, m_width, m_height = monitor
    if not (m_left <= left and left + width <= m_left + m_width and m_top <= top and top + height <= m_top + m_height):
        failures.append(f"{what}: magnifier at {shown} is not whole on the monitor {monitor}")
        return
    side = width  # the square of pixels, the code's bar under it
    block = solid_block(program.session.area(left, top, side, side, screen), hotspot_colour)
    if not block:
        failures.append(f"{what}: no solid block of {hotspot_colour} in the magnifier")
    else:
        bl, bt, br, bb = block
        cell = side / 11
        if br - bl + 1 < 6 or bb - bt + 1 < 6:
            failures.append(f"{what}: the block of the hotspot's colour is only {br - bl + 1} x {bb - bt + 1}")
        if abs((bl + br) / 2 - side / 2) > cell / 2 or abs((bt + bb) / 2 - side / 2) > cell / 2:
            failures.append(f"{what}: the hotspot's colour is at {block}, not in the middle of {side} x {side}")
    want = code(hotspot_colour)
    names = poll(lambda: want if want in program.accessible_names() else None, want)
    check(f"{what}: an accessible object named by the code", names, want)


def check_note(program, what, monitors):
    """The note that the pick did not start: beside the pointer, clear of
    it, whole on its monitor, its text also heard by screen readers."""
    shown = poll(program.note, "never", tries=20)
    if not shown:
        failures.append(f"{what}: no note shown")
        return
    left, top, width, height = shown
    x, y = program.pointer()
    if left <= x < left + width and top <= y < top + height:
        failures.append(f"{what}: the note at {shown} covers the pointer at {x},{y}")
    # Its nearest pixel; a note wider than the room on either side lies
    # below or above the pointer.
    dx = max(left - x, 0, x - (left + width - 1))
    dy = max(top - y, 0, y - (top + height - 1))
    if dx > 64 * program.scale or dy > 64 * program.scale:
        failures.append(f"{what}: the note at {shown} is not beside the pointer at {x},{y}")
    if not any(m_left <= left and left + width <= m_left + m_width and m_top <= top and top + height <= m_top + m_height
               for m_left, m_top, m_width, m_height in monitors):
        failures.append(f"{what}: the note at {shown} is not whole on a monitor")
    said = "Another program holds the pointer; nothing was picked"
    check(f"{what}: the note's text", poll(lambda: said if said in program.accessible_names() else None, said), said)


def monitors_of(session):
    monitors = [(left, 0, width, session.screens[0][1]) for _, left, width in session.setup.get("monitors", [])]
    return monitors or [(0, 0, *session.screens[0])]


def run(program_path, setup_name):
    setup = SETUPS[setup_name]
    folder = tempfile.mkdtemp(prefix="varnel-pick-")
    session = Session(setup, folder)
    try:
        program = Program(session, program_path, setup.get("env", {}))
        monitors = monitors_of(session)
        window = (program.left, program.top, round(104 * program.scale), round(64 * program.scale))
        mix = (0, 0, 0)

        def clear_of_window(x, y):
            wl, wt, ww, wh = window
            return not (wl - 20 <= x < wl + ww + 20 and wt - 20 <= y < wt + wh + 20)

        # The keyboard: from a start, Right x3, Down, Shift+Right, Return: 13
        # right and 1 down. Starts inside each monitor and next to its last
        # column and row.
        for m_left, m_top, m_width, m_height in monitors:
            starts = [(m_left + 100, m_top + 120), (m_left + m_width - 14, m_top + 60),
                      (m_left + 40, m_top + m_height - 2), (m_left + m_width - 14, m_top + m_height - 2)]
            for x, y in starts:
                if not clear_of_window(x + 13, y + 1):
                    continue
                program.start_pick()
                program.move(x, y)
                program.keys("Right", "Right", "Right", "Down")
                program.keys("shift+Right")
                target = (x + 13, y + 1)
                check_magnifier(program, f"keys from {x},{y}", pattern(*target), (m_left, m_top, m_width, m_height))
                program.keys("Return")
                mix = pattern(*target)
                program.expect_mix(f"keys from {x},{y} to {target}", mix)
                said = f"Picked {code(mix)}"
                check(f"keys from {x},{y}: the take said", poll(lambda: said if said in program.accessible_names() else None,
                                                                said), said)
                check(f"after the pick from {x},{y}: magnifier", poll(program.magnifier, None), None)

        # The mouse: the last column and row of each monitor, and the first
        # column of the one after it.
        for m_left, m_top, m_width, m_height in monitors:
            for x, y in [(m_left + m_width - 1, m_top + m_height - 1), (m_left, m_top + 200),
                         (m_left + m_width - 1, m_top + 10)]:
                program.start_pick()
                program.click(x, y)
                mix = pattern(x, y)
                program.expect_mix(f"click at {x},{y}", mix)

        # In every corner of every monitor the magnifier is whole on it, and
        # shows the hotspot; the nudges against the edge stop at the edge.
        for m_left, m_top, m_width, m_height in monitors:
            for x, y in [(m_left + 2, m_top + 2), (m_left + m_width - 3, m_top + 2), (m_left + 2, m_top + m_height - 3),
                         (m_left + m_width - 3, m_top + m_height - 3)]:
                program.start_pick()
                program.move(x, y)
                check_magnifier(program, f"corner {x},{y}", pattern(x, y), (m_left, m_top, m_width, m_height))
                program.keys("Escape")
        # The voice: a key that moves the pointer is heard at once, with the
        # new code; a mouse sweeping over fresh colours is heard at most four
        # times a second, and its last code is heard.
        program.start_pick()
        program.move(300, 300)
        moved_to = code(pattern(301, 300))
        heard, _ = names_heard(lambda: program.keys("Right"), lambda heard: moved_to in heard)
        check("a key's move heard", moved_to in heard, True)
        spots = [(100 + 3 * i, 500 + i) for i in range(40)]
        last = code(pattern(*spots[-1]))
        heard, took = names_heard(lambda: [program.xdotool("mousemove", x, y) for x, y in spots],
                                  lambda heard: last in heard)
        codes = [name for name in heard if len(name) == 6]
        if len(codes) > took * 4 + 2:
            failures.append(f"{len(codes)} codes heard over a sweep of {took:.2f} s: more than four a second")
        check("the sweep's last code heard", codes[-1:], [last])
        program.keys("Escape")

        # Against the screen's own last pixel: Shift+Right and Shift+Down
        # stop there.
        width, height = session.screens[0]
        program.start_pick()
        program.move(width - 4, height - 4)
        program.keys("shift+Right", "shift+Down", "Return")
        mix = pattern(width - 1, height - 1)
        program.expect_mix("nudged past the last pixel", mix)

        # The second X screen: its own pixel, not screen 0's at that point.
        if len(session.screens) > 1:
            program.start_pick()
            program.move(300, 200, screen=1)
            program.keys("Left", "Up")
            check_magnifier(program, "keys on the second X screen", pattern(299, 199, screen=1),
                            (0, 0, *session.screens[1]), screen=1)
            program.keys("Return")
            mix = pattern(299, 199, screen=1)
            program.expect_mix("keys on the second X screen", mix)
            program.start_pick()
            program.click(799, 599, screen=1)
            mix = pattern(799, 599, screen=1)
            program.expect_mix("click on the second X screen's last pixel", mix)
            program.move(300, 300, screen=0)

        # Escape and a right click cancel; the mix stays, and the click
        # after them is the window's: it focuses a box.
        for cancel in ("Escape", "right click"):
            program.start_pick()
            program.move(150, 150)
            program.keys("Right")
            if cancel == "Escape":
                program.keys("Escape")
            else:
                program.click(150, 150, button=3)
            check(f"after {cancel}: magnifier", poll(program.magnifier, None), None)
            said = "Pick cancelled"
            check(f"after {cancel}: said", poll(lambda: said if said in program.accessible_names() else None, said), said)
            program.click(*program.at(BOX_SPOT))
            program.expect_mix(f"cancelled by {cancel}", mix)
            check(f"a click on the first box after {cancel} focuses it", poll(lambda: focused(program.boxes[0]), True),
                  True)

        # The window unmapped and mapped again while picking: the grab is
        # the root's, so the pick goes on and takes the pixel.
        program.start_pick()
        program.move(200, 100)
        program.xdotool("windowunmap", "--sync", program.wid)
        program.xdotool("windowmap", "--sync", program.wid)
        program.keys("Down", "Return")
        mix = pattern(200, 101)
        program.expect_mix("a pick across an unmap of the window", mix)

        # Another program holds the pointer: the pick ends at once, and a
        # click on a box afterwards focuses it. The menu comes by the Menu
        # key on the clicked label: no click reaches the window meanwhile.
        program.click(*program.at(LABEL_SPOT))
        holder = session.start([sys.executable, os.path.join(HERE, "xgrab.py"), "pointer"], env=session.env,
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        check("the other program's pointer grab", holder.stdout.readline().strip(), "grabbed")
        program.keys("Menu")
        program.keys("s")
        time.sleep(0.3)
        check("while another program holds the pointer: magnifier", program.magnifier(), None)
        check_note(program, "while another program holds the pointer", monitors)
        program.keys("Down", "Return")
        holder.stdin.close()
        holder.wait()
        program.click(*program.at(BOX_SPOT))
        check("after the refused pick, the click: the note", poll(program.note, None), None)

        # Another program holds the keyboard: the keys are its own, but a
        # right click opens the menu, and its Pick from Screen (the seventh
        # entry: below five copies, a separator and Paste Colour, each entry
        # 22 px high under Fusion, a separator 2 px) says that no pick
        # started.
        holder = session.start([sys.executable, os.path.join(HERE, "xgrab.py"), "keyboard"], env=session.env,
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        check("the other program's keyboard grab", holder.stdout.readline().strip(), "grabbed")
        before = set(program.shown_windows())
        program.click(*program.at(LABEL_SPOT), button=3)
        menus = poll(lambda: [w for w in program.shown_windows() if w not in before], [], tries=40) or []
        if check("while another program holds the keyboard: a right click opens one menu", len(menus), 1):
            m_left, m_top, m_width, m_height = geometry(session, menus[0])[:4]
            program.click(m_left + m_width // 4, m_top + round((6 * 22 + 2 + 11) * program.scale))
            check("while another program holds the keyboard: magnifier", program.magnifier(), None)
            check_note(program, "while another program holds the keyboard", monitors)
        holder.stdin.close()
        holder.wait()
        program.click(*program.at(BOX_SPOT))
        check("after the pick the keyboard grab refused: a click focuses the first box",
              poll(lambda: focused(program.boxes[0]), True), True)
        program.expect_mix("after the pick the keyboard grab refused", mix)
        check("after the refused pick: a click focuses the first box", poll(lambda: focused(program.boxes[0]), True),
              True)
        program.expect_mix("after the refused pick", mix)
    finally:
        session.stop()
        subprocess.run(["rm", "-rf", folder])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--setup", required=True, choices=sorted(SETUPS))
    options = parser.parse_args()
    run(options.program, options.setup)
    if failures:
        sys.exit("\n".join(failures))
    print(f"picks as expected ({options.setup})")


if __name__ == "__main__":
    main()
