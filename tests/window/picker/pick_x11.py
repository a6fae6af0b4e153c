"""Pick from Screen on the real program under Xvfb, on a screen painted so
that every pixel has a colour of its own (red = x mod 256, green = y mod 256,
blue from the high bits of both, the second X screen's with its top bit
set): a pick one pixel off, or on the wrong screen, fails loudly. Picks by
mouse and by keyboard at known physical positions, the magnifier's picture
and place, its accessible name, cancels, and grabs of the pointer and of the
keyboard that another program holds, with the note that says so. Every
sample size on every monitor, against the test's own mean of the pattern in
linear light, and the lens's every pixel at every zoom in every corner.
Boxes and names are read over AT-SPI, pixels from the screen, all in a
world of the test's own (tests/window/common/xsession.py).

Usage: pick_x11.py --program VARNEL --setup NAME (one of SETUPS)"""

import argparse
import math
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
                         env={"QT_SCREEN_SCALE_FACTORS": "LEFT=1;RIGHT=2"}, monitor_scales=[1, 2]),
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


# The lens: at 96 dpi an 88-pixel square of blocks of 4, 8, 16 or 32 pixels
# a screen pixel, each a whole number of pixels more on denser screens, the
# hotspot's block in the middle (a pixel up and left where the margins
# cannot be even), an 18-pixel bar for the code under it.
ZOOMS = (4, 8, 16, 32)
SAMPLES = (1, 3, 5, 9, 15)


def lens_layout(zoom, dpi):
    block = max(zoom, zoom * dpi // 96)
    side = 11 * max(8, 8 * dpi // 96)
    return block, side, (side - block) // 2


def frames_whole(zoom, dpi, sample):
    block, side, at = lens_layout(zoom, dpi)
    return at - sample // 2 * block >= 0 and at + (sample // 2 + 1) * block <= side


def framing_zoom(zoom, sample, dpi):
    """The zoom the lens takes: closer ones that cannot show the whole
    region step back."""
    while zoom > ZOOMS[0] and not frames_whole(zoom, dpi, sample):
        zoom //= 2
    return zoom


def linear(channel):
    c = channel / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def encoded(light):
    v = 12.92 * light if light <= 0.0031308 else 1.055 * light ** (1 / 2.4) - 0.055
    return math.floor(min(max(v, 0.0), 1.0) * 255 + 0.5)


def mean_in_light(colours):
    return tuple(encoded(sum(linear(c[i]) for c in colours) / len(colours)) for i in range(3))


# Black and white side by side are BCBCBC in light, not 808080.
assert mean_in_light([(0, 0, 0), (255, 255, 255)]) == (188, 188, 188)


def sample_mean(x, y, sample, screen_size):
    """The pattern's mean over the sample around x,y, of the pixels that
    are on the screen."""
    width, height = screen_size
    half = sample // 2
    return mean_in_light([pattern(px, py) for py in range(y - half, y + half + 1) for px in range(x - half, x + half + 1)
                          if 0 <= px < width and 0 <= py < height])


def lens_name(sample, colour):
    return code(colour) if sample == 1 else f"{sample} by {sample} average, {code(colour)}"


def lens_mismatch(program, hotspot, sample, zoom, monitor, dpi, taken):
    """What is wrong with the lens shown for a sample at a zoom, or None."""
    shown = program.magnifier()
    if not shown:
        return "no lens shown"
    left, top, width, height = shown
    block, side, at = lens_layout(zoom, dpi)
    # Qt sizes the window in its own pixels: at 1.25 the bar's 23 can come
    # out 24.
    bar = (18 * dpi + 48) // 96
    if width != side or not side + bar <= height <= side + bar + 1:
        return f"the lens is {width} x {height}, not {side} x {side + bar}"
    m_left, m_top, m_width, m_height = monitor
    if not (m_left <= left and left + width <= m_left + m_width and m_top <= top and top + height <= m_top + m_height):
        return f"the lens at {shown} is not whole on the monitor {monitor}"
    x, y = hotspot
    reach = -(-(side - at - block) // block)
    for what, half in (("the pixels it shows", reach), ("the region taken", sample // 2)):
        if left <= x + half and x - half < left + width and top <= y + half and y - half < top + height:
            return f"the lens at {shown} covers {what} around {x},{y}"
    screen_width, screen_height = program.session.screens[0]
    first, last = at - sample // 2 * block, at + (sample // 2 + 1) * block
    line = max(1, block // 8)
    # The frame: dark on light colours, light on dark ones, as Qt's grey
    # (11 red, 16 green and 5 blue in 32) judges them.
    r, g, b = taken
    frame = (0, 0, 0) if (r * 11 + g * 16 + b * 5) // 32 > 127 else (255, 255, 255)
    picture = program.session.area(left, top, side, side)
    wrong = []
    for py in range(side):
        for px in range(side):
            if (first - line <= px < last + line and first - line <= py < last + line
                    and not (first <= px < last and first <= py < last)):
                want = frame
            else:
                sx, sy = x + (px - at) // block, y + (py - at) // block
                want = pattern(sx, sy) if 0 <= sx < screen_width and 0 <= sy < screen_height else (0, 0, 0)
            if picture[py][px] != want:
                wrong.append(f"{px},{py} is {code(picture[py][px])}, not {code(want)}")
    if wrong:
        return f"{len(wrong)} of its pixels wrong, first {wrong[0]}"
    return None


def check_lens(program, what, hotspot, sample, zoom, monitor, dpi):
    """The lens at a zoom (after its step back for the region) shows every
    screen pixel around the hotspot as its block, the region framed whole,
    beside what it shows and whole on the monitor, and is named by the
    sample and its mean."""
    zoom = framing_zoom(zoom, sample, dpi)
    taken = sample_mean(*hotspot, sample, program.session.screens[0])
    problem = poll(lambda: lens_mismatch(program, hotspot, sample, zoom, monitor, dpi, taken), None, tries=40)
    if problem:
        failures.append(f"{what} ({sample} x {sample} at zoom {zoom}): {problem}")
    want = lens_name(sample, taken)
    check(f"{what}: the lens's name", poll(lambda: want if want in program.accessible_names() else None, want), want)
    return taken


class Lens:
    """The sample size and zoom the picker keeps from pick to pick, and the
    keys and wheel that change them."""

    def __init__(self, program):
        self.program = program
        self.sample = 1
        self.zoom = 8
        self.dpi = 96

    def on(self, scale):
        self.dpi = math.floor(96 * scale + 1e-9)

    def larger(self, how="key"):
        if how == "key":
            self.program.xdotool("key", "bracketright")
        else:
            self.program.xdotool("keydown", "shift", "click", "4", "keyup", "shift")
        self.sample = SAMPLES[min(SAMPLES.index(self.sample) + 1, len(SAMPLES) - 1)]
        self.zoom = framing_zoom(self.zoom, self.sample, self.dpi)

    def smaller(self, how="key"):
        if how == "key":
            self.program.xdotool("key", "bracketleft")
        else:
            self.program.xdotool("keydown", "shift", "click", "5", "keyup", "shift")
        self.sample = SAMPLES[max(SAMPLES.index(self.sample) - 1, 0)]

    def closer(self, how="key"):
        self.program.xdotool(*(("key", "plus") if how == "key" else ("click", "4")))
        self.zoom = framing_zoom(ZOOMS[min(ZOOMS.index(self.zoom) + 1, len(ZOOMS) - 1)], self.sample, self.dpi)

    def farther(self, how="key"):
        self.program.xdotool(*(("key", "minus") if how == "key" else ("click", "5")))
        self.zoom = ZOOMS[max(ZOOMS.index(self.zoom) - 1, 0)]

    def to(self, sample, zoom):
        while self.sample > sample:
            self.smaller()
        while self.zoom > zoom:
            self.farther()
        while self.sample < sample:
            self.larger()
        while self.zoom < zoom:
            self.closer()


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
        # Every sample size on every monitor, each size kept from the pick
        # before and made one larger by `]` or Shift with the wheel: across
        # the pattern's wrap of red, of green, of both (9 x 9), then 15 x 15
        # at the monitor's first pixel and its last, where on the screen's
        # edge only what is on it counts and between two monitors both do;
        # then back to one pixel by `[` and Shift with the wheel towards.
        lens = Lens(program)
        scales = setup.get("monitor_scales", [program.scale] * len(monitors))
        for (m_left, m_top, m_width, m_height), scale in zip(monitors, scales):
            monitor = (m_left, m_top, m_width, m_height)
            lens.on(scale)
            steps = [("key", (m_left + 255, m_top + 300)), ("wheel", (m_left + 400, m_top + 255)),
                     ("key", (m_left + 511, m_top + 511)), ("wheel", (m_left, m_top)),
                     ("key", (m_left + m_width - 1, m_top + m_height - 1))]
            for how, (x, y) in steps:
                program.start_pick()
                program.move(x, y)
                lens.larger(how)
                what = f"{lens.sample} x {lens.sample} at {x},{y} by {how}"
                mix = check_lens(program, what, (x, y), lens.sample, lens.zoom, monitor, lens.dpi)
                program.keys("Return")
                program.expect_mix(what, mix)
                said = f"Picked {code(mix)}"
                check(f"{what}: the take said", poll(lambda: said if said in program.accessible_names() else None,
                                                     said), said)
            program.start_pick()
            x, y = m_left + 300, m_top + 400
            program.move(x, y)
            for how in ("key", "wheel", "key", "key", "key"):
                lens.smaller(how)
            check(f"back to one pixel on {monitor}", lens.sample, 1)
            mix = check_lens(program, f"one pixel at {x},{y}", (x, y), 1, lens.zoom, monitor, lens.dpi)
            program.keys("Return")
            program.expect_mix(f"one pixel at {x},{y} after the samples", mix)

        # Every zoom in every corner of every monitor, by `-`, `+` and the
        # wheel: the lens shows each screen pixel as its block and the
        # region framed, whole on its monitor, beside what it shows; a
        # larger sample at 32 steps the zoom back to where its region fits
        # whole, and `+` goes no closer.
        for (m_left, m_top, m_width, m_height), scale in zip(monitors, scales):
            monitor = (m_left, m_top, m_width, m_height)
            lens.on(scale)
            corners = [(m_left + 2, m_top + 2), (m_left + m_width - 3, m_top + 2), (m_left + 2, m_top + m_height - 3),
                       (m_left + m_width - 3, m_top + m_height - 3)]
            # One pick: the lens follows the pointer from corner to corner.
            program.start_pick()
            for (x, y), sample in zip(corners, SAMPLES[1:]):
                program.move(x, y)
                lens.to(1, 4)
                check_lens(program, f"corner {x},{y}", (x, y), 1, 4, monitor, lens.dpi)
                for how in ("key", "wheel", "key"):
                    lens.closer(how)
                    check_lens(program, f"corner {x},{y} closer by {how}", (x, y), 1, lens.zoom, monitor, lens.dpi)
                while lens.sample < sample:
                    lens.larger()
                check_lens(program, f"corner {x},{y} at 32 made {sample} x {sample}", (x, y), sample, 32, monitor,
                           lens.dpi)
                lens.closer()
                check_lens(program, f"corner {x},{y}, {sample} x {sample}, + once more", (x, y), sample, lens.zoom,
                           monitor, lens.dpi)
                lens.to(1, 8)
            program.keys("Escape")
        # The rest of the test picks one pixel at the usual zoom.
        check("the lens back where it started", (lens.sample, lens.zoom), (1, 8))

        # The voice: a key that moves the pointer is heard at once, with the
        # new code; a mouse sweeping over fresh colours is heard at most four
        # times a second, and its last code is heard.
        program.start_pick()
        program.move(300, 300)
        moved_to = code(pattern(301, 300))
        heard, _ = names_heard(lambda: program.keys("Right"), lambda heard: moved_to in heard)
        check("a key's move heard", moved_to in heard, True)
        # So is a key that changes the sample: its size with its mean.
        for keys, sample in ((("bracketright",), 3), (("bracketleft",), 1)):
            said = lens_name(sample, sample_mean(301, 300, sample, session.screens[0]))
            heard, _ = names_heard(lambda: program.keys(*keys), lambda heard: said in heard)
            check(f"{keys[0]} heard", said in heard, True)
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
