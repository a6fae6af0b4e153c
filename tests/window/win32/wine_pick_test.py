"""Pick from Screen in the Windows program under Wine, at 96 and at 144 dpi,
on a desktop covered by varnel_probe's pattern, in which each pixel has a
colour of its own (red = x mod 256, green = y mod 256, blue from the high
bits of both): a pick one pixel off fails loudly.

- By the keyboard alone once the menu is open: Up from none, as many
  times as Pick from Screen stands from the menu's end, then Return; the arrows move the pointer by one
  screen pixel, Shift with an arrow by ten; Return takes the pixel.
- The magnifier while picking: beside the pointer, whole on the screen in
  every corner, a block of at least 6 x 6 of its pixels in exactly the
  hotspot's colour in its middle, and its accessible name the code.
- Escape and a right click give up and leave the mix and the recent
  colours; a pick taken is the newest recent colour.
- A sample of 3 x 3 to 15 x 15 (`]` and `[`) takes the mean of its pixels
  that are on the screen in linear light, which the test computes from the
  pattern itself; the magnifier is named "9 by 9 average, CODE".
- The lens at each zoom (`+` and `-`) in every corner: the hotspot's block
  at the zoom's size in the middle, every pixel of the sample shown whole,
  and a zoom that would cut the sample stepping down to one that frames it.
- Shift with the wheel changes the sample, the wheel alone the zoom.
- `varnel.exe --pick` with no window: by keys and by a click it prints the
  colour taken (status 0), Escape prints nothing (status 1).
- `varnel.exe --pick --copy`: the colour also on X's CLIPBOARD (Wine hands
  the Windows clipboard to X), read back with xclip while the program,
  with no window, goes on serving it; the program gone with status 0 once
  xclip copies something else; so too started through the shell, with no
  standard output; printed to a full disk, it is on the clipboard all the
  same, and the status is 4. Given up, nothing is copied and no process
  is left; a clipboard another program keeps open gets one line and
  status 4.

- With `--monitors 2`, on two monitors side by side: the samples again,
  and across the monitors' edge, where the pixels of both count; the lens
  at each zoom in every corner of each monitor, whole on its own.

Usage: wine_pick_test.py --program varnel.exe --probe varnel_probe.exe --dpi 96|144 [--monitors 1|2]
"""
import os
import subprocess
import sys
import time

from wine_kept_test import expect_stored, stored
from winesession import WINE, design, run_checks, run_main, wait_for

SCREEN = (1024, 768)
# The monitors as left, top, width, height; with --monitors 2 two side by
# side on one X screen twice as wide, as the X11 picker's tests have them.
MONITORS = [(0, 0, *SCREEN)]


def monitor_of(point):
    return next(m for m in MONITORS if m[0] <= point[0] < m[0] + m[2] and m[1] <= point[1] < m[1] + m[3])


def whole_on(place, monitor):
    left, top, width, height = place
    return monitor[0] <= left and monitor[1] <= top and left + width <= monitor[0] + monitor[2] and \
        top + height <= monitor[1] + monitor[3]


def pattern(x, y):
    return (x % 256, y % 256, ((x >> 8) << 4 | (y >> 8)) & 0x7F)


def linear(channel):
    c = channel / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def encoded(light):
    c = 12.92 * light if light <= 0.0031308 else 1.055 * light ** (1 / 2.4) - 0.055
    return int(min(max(c, 0.0), 1.0) * 255 + 0.5)


def mean_of(hotspot, side):
    """The pattern's mean in light over the side x side pixels around the
    hotspot that are on the screen."""
    half = side // 2
    pixels = [pattern(x, y) for y in range(hotspot[1] - half, hotspot[1] + half + 1)
              for x in range(hotspot[0] - half, hotspot[0] + half + 1)
              if 0 <= x < SCREEN[0] and 0 <= y < SCREEN[1]]
    return tuple(encoded(sum(linear(p[i]) for p in pixels) / len(pixels)) for i in range(3))


def code(colour):
    return "".join(f"{c:02X}" for c in colour)


def scaled(window, x, y):
    """A point of the design (96 dpi) on the screen."""
    left, top = window.state["window"][1][:2]
    dpi = window.session.dpi
    return left + x * dpi // 96, top + y * dpi // 96


def move(session, x, y):
    session.run("xdotool", "mousemove", str(x), str(y))
    time.sleep(0.3)


def start_pick(window):
    """The label's menu by a right click, Pick from Screen by the keyboard."""
    session = window.session
    x, y = scaled(window, 52, 15)
    move(session, x, y)
    session.run("xdotool", "click", "3")
    try:
        wait_for("the label's menu", lambda: True if (session.probe() or {}).get("menu") == "open" else None)
    except AssertionError:
        return False
    # Below it: the rest of the design's entries, then the kept colours'
    # five.
    names = [entry.name for entry in design().label_menu]
    window.keys(["Up"] * (len(names) - names.index("pick-from-screen") + 5) + ["Return"])
    try:
        wait_for("the pick to take the mouse",
                 lambda: True if (session.probe() or {}).get("capture") == "Label1" else None)
        return True
    except AssertionError:
        return False


def magnifier(session):
    lines = session.probe_lines("magnifier")
    if not lines or lines[0][1] == "none":
        return None
    return lines[0][1], tuple(int(v) for v in lines[0][2].split())


def solid_block(at, left, top, side, colour):
    spots = [(x, y) for y in range(side) for x in range(side) if at(left + x, top + y) == colour]
    if not spots:
        return None
    x0, x1 = min(x for x, _ in spots), max(x for x, _ in spots)
    y0, y1 = min(y for _, y in spots), max(y for _, y in spots)
    return (x0, y0, x1, y1) if len(spots) == (x1 - x0 + 1) * (y1 - y0 + 1) else None


def check_magnifier(problems, session, hotspot, what):
    colour = pattern(*hotspot)
    try:
        name, place = wait_for(f"{what}: the magnifier named {code(colour)}",
                               lambda: (m if (m := magnifier(session)) and m[0] == code(colour) else None))
    except AssertionError:
        problems.append(f"{what}: magnifier {magnifier(session)}, expected one named {code(colour)}")
        return
    left, top, width, height = place
    if left < 0 or top < 0 or left + width > SCREEN[0] or top + height > SCREEN[1]:
        problems.append(f"{what}: the magnifier at {place} is not whole on the screen")
        return
    if left <= hotspot[0] < left + width and top <= hotspot[1] < top + height:
        problems.append(f"{what}: the magnifier at {place} covers the hotspot {hotspot}")
    side = width
    block = solid_block(session.screenshot(), left, top, side, colour)
    if not block:
        problems.append(f"{what}: no solid block of {colour} in the magnifier at {place}")
        return
    x0, y0, x1, y1 = block
    if x1 - x0 + 1 < 6 or y1 - y0 + 1 < 6:
        problems.append(f"{what}: the hotspot's block is only {x1 - x0 + 1} x {y1 - y0 + 1}")
    if abs((x0 + x1) / 2 - side / 2) > side / 22 or abs((y0 + y1) / 2 - side / 2) > side / 22:
        problems.append(f"{what}: the hotspot's colour is at {block}, not in the middle of {side} x {side}")


def boxes_of(colour):
    return tuple(str(c) for c in colour), code(colour)


def expect_mix(problems, window, colour, what):
    want = boxes_of(colour)
    try:
        wait_for(what, lambda: True if window.texts() == want else None)
    except AssertionError:
        problems.append(f"{what}: the window shows {window.texts()}, expected {want}")


def keyboard_picks(session):
    """From each start: Right x3, Down, Shift+Right, Return takes the pixel 13
    right and 1 down; the magnifier shows it on the way."""
    problems = []
    window = session.launch()
    try:
        size = window.state["window"][1][2:]
        want = (104 * session.dpi // 96, 64 * session.dpi // 96)
        if size != want:
            problems.append(f"the window's client area is {size}, not {want}: the dpi is not {session.dpi}")
        for start in [(100, 120), (SCREEN[0] - 14, 60), (40, SCREEN[1] - 2), (SCREEN[0] - 14, SCREEN[1] - 2)]:
            if not start_pick(window):
                problems.append(f"from {start}: Pick from Screen did not take the mouse")
                continue
            move(session, *start)
            # The first pick is heard too: the name changes a client that
            # follows the window is told of.
            listener = None
            if start == (100, 120):
                listener = subprocess.Popen([WINE, session.probe_exe, "events", "6000"], env=session.env,
                                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
                if listener.stdout.readline().strip() != "ready":
                    problems.append("the probe could not follow the window's events")
            window.keys(["Right", "Right", "Right", "Down", "shift+Right"])
            target = (start[0] + 13, start[1] + 1)
            check_magnifier(problems, session, target, f"keys from {start}")
            window.keys(["Return"])
            expect_mix(problems, window, pattern(*target), f"keys from {start} to {target}")
            if listener:
                heard = [line.rstrip("\r").split("\t")[2] for line in listener.communicate(timeout=30)[0].splitlines()
                         if line.startswith("namechange\tMagnifier\t")]
                for said in (code(pattern(*target)), f"Picked {code(pattern(*target))}"):
                    if said not in heard:
                        problems.append(f"keys from {start}: no name change to {said!r} heard, only {heard}")
            if magnifier(session):
                problems.append(f"after the pick from {start}: the magnifier is still shown")
        return problems
    finally:
        window.close()


def corners_and_cancels(session):
    problems = []
    window = session.launch()
    try:
        recent_before = stored(session)[0]
        width, height = SCREEN
        corners = [(left + dx, top + dy) for left, top, width, height in MONITORS
                   for dx, dy in [(2, 2), (width - 3, 2), (2, height - 3), (width - 3, height - 3)]]
        for corner in corners:
            if not start_pick(window):
                problems.append(f"corner {corner}: Pick from Screen did not take the mouse")
                continue
            move(session, *corner)
            check_magnifier(problems, session, corner, f"corner {corner}")
            window.keys(["Escape"])
            wait_for("the pick to end",
                     lambda: True if (session.probe() or {}).get("capture") == "none" else None)
        expect_mix(problems, window, (0, 0, 0), "after the picks given up by Escape")
        if start_pick(window):
            move(session, 300, 300)
            session.run("xdotool", "click", "3")
            time.sleep(0.5)
            if session.state()["capture"] != "none":
                problems.append("a right click did not give the pick up")
        expect_mix(problems, window, (0, 0, 0), "after the pick given up by a right click")
        if stored(session)[0] != recent_before:
            problems.append(f"picks given up changed the recent colours from {recent_before} to {stored(session)[0]}")
        # A mouse pick still takes what is under the hotspot.
        if start_pick(window):
            move(session, 700, 500)
            session.run("xdotool", "click", "1")
            expect_mix(problems, window, pattern(700, 500), "a click at 700,500")
            expect_stored(problems, session, [code(pattern(700, 500))] + recent_before[:19], [], "a pick taken")
        return problems
    finally:
        window.close()


SIZES = (1, 3, 5, 9, 15)


def sample_keys(side):
    """From any size down to one pixel, then up to side."""
    return ["bracketleft"] * 4 + ["bracketright"] * SIZES.index(side)


def heard(side, colour):
    return code(colour) if side == 1 else f"{side} by {side} average, {code(colour)}"


def sample_picks(session):
    """Each row: where the pointer is, the sample's side; Return takes the
    mean the test computes. The size stays from one pick to the next. The
    regions cross a wrap of the pattern (255 beside 0), where the mean in
    light is far from both the hotspot and the mean of the stored values."""
    rows = [("9 x 9 in the open", (258, 300), 9),
            ("15 x 15 past the top-left corner", (3, 2), 15),
            ("3 x 3 in the bottom-right corner", (SCREEN[0] - 1, SCREEN[1] - 1), 3),
            ("5 x 5 on the right edge", (SCREEN[0] - 2, 254), 5)]
    # Between two monitors the pixels of both count.
    for left, _, _, _ in MONITORS[1:]:
        rows += [(f"15 x 15 across the edge at x {left}", (left, 300), 15),
                 (f"9 x 9 at the last column before x {left}", (left - 1, 767), 9),
                 (f"3 x 3 at the first column from x {left}", (left, 0), 3)]
    problems = []
    window = session.launch()
    try:
        for what, hotspot, side in rows:
            if not start_pick(window):
                problems.append(f"{what}: Pick from Screen did not take the mouse")
                continue
            move(session, *hotspot)
            window.keys(sample_keys(side))
            want = mean_of(hotspot, side)
            try:
                wait_for(f"{what}: the magnifier named {heard(side, want)!r}",
                         lambda: True if (m := magnifier(session)) and m[0] == heard(side, want) else None)
            except AssertionError:
                problems.append(f"{what}: magnifier {magnifier(session)}, expected {heard(side, want)!r}")
            window.keys(["Return"])
            expect_mix(problems, window, want, what)
        # Kept for the next pick: the last row's size without a key.
        if start_pick(window):
            move(session, 256, 512)
            window.keys(["Return"])
            expect_mix(problems, window, mean_of((256, 512), rows[-1][2]), "the next pick, with the size kept")
        return problems
    finally:
        window.close()


def check_lens(problems, session, hotspot, zoom, side, what):
    """The hotspot's block at the zoom's size in the middle of the lens, and
    the corners of the sample's region whole in it."""
    dpi = session.dpi
    block = max(zoom, zoom * dpi // 96)
    lens = 11 * max(8, 8 * dpi // 96)
    at = (lens - block) // 2
    want = heard(side, mean_of(hotspot, side))
    try:
        _, place = wait_for(f"{what}: the magnifier named {want!r}",
                            lambda: (m if (m := magnifier(session)) and m[0] == want else None))
    except AssertionError:
        problems.append(f"{what}: magnifier {magnifier(session)}, expected one named {want!r}")
        return
    left, top, width, height = place
    if not whole_on(place, monitor_of(hotspot)):
        problems.append(f"{what}: the lens at {place} is not whole on the monitor {monitor_of(hotspot)}")
    half = side // 2
    region = (hotspot[0] - half, hotspot[1] - half, hotspot[0] + half, hotspot[1] + half)
    if left <= region[2] and region[0] < left + width and top <= region[3] and region[1] < top + height:
        problems.append(f"{what}: the lens at {place} covers the region {region}")
    shot = session.screenshot()
    block_seen = solid_block(shot, left, top, lens, pattern(*hotspot))
    if block_seen != (at, at, at + block - 1, at + block - 1):
        problems.append(f"{what}: the hotspot's block is at {block_seen}, not {block} square at {at},{at}")
    for dx, dy in [(-half, -half), (half, -half), (-half, half), (half, half)]:
        x, y = hotspot[0] + dx, hotspot[1] + dy
        if not (0 <= x < SCREEN[0] and 0 <= y < SCREEN[1]):
            continue
        bx, by = left + at + dx * block, top + at + dy * block
        if bx < left or by < top or bx + block > left + lens or by + block > top + lens:
            problems.append(f"{what}: the sample's pixel {x},{y} is cut by the lens's edge")
            continue
        # The hotspot's frame may lie on a neighbour's edge: its middle is whole.
        if shot(bx + block // 2, by + block // 2) != pattern(x, y):
            problems.append(f"{what}: the sample's pixel {x},{y} shows {shot(bx + block // 2, by + block // 2)} "
                            f"in its block's middle, not {pattern(x, y)}")


def lens_zooms(session):
    """In each corner: each zoom with the largest sample it frames, `+`
    stopping where the next would cut the sample, and a larger sample at
    the closest zoom stepping the zoom down."""
    steps = [("zoom 4, 15 x 15", sample_keys(15) + ["minus"] * 3, 4, 15),
             ("+ refused for 15 x 15", ["plus"], 4, 15),
             ("zoom 8, 9 x 9", ["bracketleft", "plus"], 8, 9),
             ("zoom 16, 5 x 5", ["bracketleft", "plus"], 16, 5),
             ("zoom 32, one pixel", ["bracketleft", "bracketleft", "plus"], 32, 1),
             ("3 x 3 at zoom 32 steps down to 16", ["bracketright"], 16, 3)]
    problems = []
    window = session.launch()
    try:
        corners = [(left + dx, top + dy) for left, top, width, height in MONITORS
                   for dx, dy in [(2, 2), (width - 3, 2), (2, height - 3), (width - 3, height - 3)]]
        for corner in corners:
            if not start_pick(window):
                problems.append(f"corner {corner}: Pick from Screen did not take the mouse")
                continue
            move(session, *corner)
            for what, keys, zoom, side in steps:
                window.keys(keys)
                check_lens(problems, session, corner, zoom, side, f"corner {corner}, {what}")
            window.keys(["Escape"])
            wait_for("the pick to end", lambda: True if (session.probe() or {}).get("capture") == "none" else None)
        return problems
    finally:
        window.close()


def wheel_turns(session):
    """Shift with the wheel changes the sample, the wheel alone the zoom:
    away from the user larger and closer, towards smaller and farther."""
    problems = []
    window = session.launch()
    try:
        hotspot = (258, 300)
        if not start_pick(window):
            return ["Pick from Screen did not take the mouse"]
        move(session, *hotspot)
        window.keys(sample_keys(1))
        # Three notches away with Shift: 3, 5, then 9 x 9; one towards
        # without it: zoom 4.
        window.keys([])
        session.run("xdotool", "keydown", "shift", "click", "--repeat", "3", "--delay", "100", "4", "keyup",
                    "shift")
        check_lens(problems, session, hotspot, 8, 9, "three notches away with Shift")
        session.run("xdotool", "click", "5")
        check_lens(problems, session, hotspot, 4, 9, "a notch towards")
        window.keys(["Return"])
        expect_mix(problems, window, mean_of(hotspot, 9), "the pick after the wheel")
        return problems
    finally:
        window.close()


def start_alone(session, what, arguments, start, keys, stdout, stderr=subprocess.PIPE):
    """varnel.exe --pick with `arguments`, the pointer at `start`, and the
    keys sent once its picker's window is there: the process, or why it
    could not be driven. Wine leaves the picker's window, beyond the
    screen's edge, unmapped on X, so it cannot take X's focus; with no
    window manager the keys go to the Wine window under the pointer, the
    pattern, and the picker's keyboard hook takes them from there."""
    move(session, *start)
    process = session.spawn([WINE, session.program, "--pick", *arguments], env=session.env, stdout=stdout,
                            stderr=stderr)
    try:
        wait_for(f"{what}: the magnifier", lambda: magnifier(session), timeout=6 * 20.0)
        wait_for(f"{what}: the picker's window", lambda: session.run(
            "xdotool", "search", "--name", "^Varnel$").stdout.split() or None)
    except AssertionError as error:
        return process, str(error)
    if keys:
        session.run("xdotool", "key", "--delay", "40", *keys)
    return process, None


def end_alone(session, process):
    if process.poll() is None:
        process.kill()
        process.wait(timeout=20.0)
    if process in session.processes:
        session.processes.remove(process)


def lone_picks(session):
    """varnel.exe --pick: the pointer starts at a point; keys, or a click,
    take the pixel."""
    full = "varnel: cannot write to standard output"
    # name, arguments, start, keys, click, stdout to /dev/full, status, stdout, stderr's first line
    rows = [("by keys", [], (200, 150), ["Right", "Right", "Down", "Return"], None, False, 0,
             code(pattern(202, 151)), ""),
            ("by keys, 5 x 5 as hex", ["--format=hex"], (510, 300), sample_keys(5) + ["Return"], None, False, 0,
             "#" + code(mean_of((510, 300), 5)), ""),
            ("by a click", [], (640, 480), [], (700, 500), False, 0, code(pattern(700, 500)), ""),
            ("cancelled by Escape", [], (300, 300), ["Escape"], None, False, 1, "", ""),
            ("taken, to a full disk", [], (300, 300), ["Return"], None, True, 4, "", full)]
    problems = []
    for what, arguments, start, keys, click, to_full, status, out, err in rows:
        target = "/dev/full" if to_full else os.path.join(session.folder, "picked")
        with open(target, "wb") as stdout:
            process, problem = start_alone(session, what, arguments, start, keys, stdout)
        try:
            if problem:
                problems.append(problem)
                continue
            if click:
                move(session, *click)
                session.run("xdotool", "click", "1")
            try:
                _, errors = process.communicate(timeout=20.0)
            except subprocess.TimeoutExpired:
                problems.append(f"{what}: varnel.exe --pick did not end")
                continue
            said = "" if to_full else open(target, "rb").read().decode("utf-8", "replace")
            first_error = (errors.decode("utf-8", "replace").splitlines() or [""])[0].rstrip("\r")
            result = (process.returncode, said, first_error)
            if result != (status, out + "\r\n" if out else "", err):
                problems.append(f"{what}: status {result[0]}, stdout {result[1]!r}, stderr {result[2]!r}; "
                                f"expected {status}, {out!r} and {err!r}")
        finally:
            end_alone(session, process)
    return problems


def clipboard(session):
    """X's CLIPBOARD as xclip reads it, or None when it cannot be read."""
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=session.env, capture_output=True,
                            timeout=20.0)
    return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None


def copy_with_xclip(session, text):
    """Another program copies: xclip, in the foreground until it loses the
    clipboard, ended by its pid with the session."""
    process = session.spawn(["xclip", "-i", "-quiet", "-selection", "clipboard"], stdin=subprocess.PIPE,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    process.stdin.write(text.encode())
    process.stdin.close()
    wait_for(f"xclip to serve {text!r}", lambda: clipboard(session) == text)
    return process


def copied_picks(session):
    """varnel.exe --pick --copy: the colour on stdout and on X's CLIPBOARD,
    served with no window until another program copies, then the program
    gone with status 0; a pick given up leaves no process and the clipboard
    as it was; a clipboard another program keeps open, one line and
    status 4 instead of a wait without end."""
    problems = []
    picked = os.path.join(session.folder, "copied")
    copy_with_xclip(session, "before the pick")

    with open(picked, "wb") as stdout:
        process, problem = start_alone(session, "given up", ["--copy"], (300, 300), ["Escape"], stdout)
    try:
        if problem:
            return [problem]
        try:
            process.communicate(timeout=20.0)
        except subprocess.TimeoutExpired:
            problems.append("a copy given up: varnel.exe is still there")
        if (process.returncode, open(picked, "rb").read()) != (1, b""):
            problems.append(f"a copy given up: status {process.returncode}, stdout {open(picked, 'rb').read()!r}")
        if clipboard(session) != "before the pick":
            problems.append(f"a copy given up changed the clipboard to {clipboard(session)!r}")
    finally:
        end_alone(session, process)

    want = "#" + code(pattern(203, 151))
    # To a file: under Wine the process keeps the Unix descriptors it was
    # started with whatever handles it closes, so a pipe stays open.
    with open(picked, "wb") as stdout:
        process, problem = start_alone(session, "copied", ["--copy", "--format=hex"], (200, 150),
                                       ["Right", "Right", "Right", "Down", "Return"], stdout)
    try:
        if problem:
            return problems + [problem]
        try:
            wait_for(f"the colour {want} on X's clipboard", lambda: clipboard(session) == want)
        except AssertionError:
            problems.append(f"after the copy the clipboard holds {clipboard(session)!r}, not {want!r}")
        if open(picked, "rb").read() != (want + "\r\n").encode():
            problems.append(f"the copy printed {open(picked, 'rb').read()!r}, not {want!r}")
        # Left alone, it goes on serving, and shows nothing meanwhile.
        time.sleep(1.0)
        if process.poll() is not None:
            problems.append(f"varnel.exe --pick --copy ended ({process.returncode}) before another program copied")
        elif clipboard(session) != want:
            problems.append(f"left alone, the clipboard holds {clipboard(session)!r}, not {want!r}")
        if session.run("xdotool", "search", "--name", "^Varnel$").stdout.split():
            problems.append("varnel.exe shows a window while it serves the clipboard")
        copy_with_xclip(session, "another program's")
        try:
            process.communicate(timeout=20.0)
            if process.returncode != 0:
                problems.append(f"once another program copied, varnel.exe ended with {process.returncode}, not 0")
        except subprocess.TimeoutExpired:
            problems.append("varnel.exe still serves after another program took the clipboard")
    finally:
        end_alone(session, process)

    # As the Start Menu's shortcut starts it: through the shell, with no
    # standard output, where the clipboard alone holds the colour.
    want = code(pattern(400, 200))
    move(session, 400, 200)
    subprocess.run([WINE, "start", "/unix", session.program, "--pick", "--copy"], env=session.env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20.0)

    def served():
        lines = session.probe_lines("served") or [["served", "none"]]
        return None if lines[0][1] == "none" else lines[0][1]

    try:
        # Keys sent before its window is there would be lost, as in
        # start_alone.
        wait_for("the picker started by the shell", lambda: magnifier(session), timeout=6 * 20.0)
        wait_for("the picker's window, started by the shell", lambda: session.run(
            "xdotool", "search", "--name", "^Varnel$").stdout.split() or None)
        session.run("xdotool", "key", "Return")
        try:
            wait_for(f"{want} on the clipboard, with no standard output", lambda: clipboard(session) == want)
        except AssertionError as error:
            problems.append(f"{error}: it holds {clipboard(session)!r}")
        if not served():
            problems.append("started by the shell, varnel.exe --pick --copy does not serve the clipboard")
        copy_with_xclip(session, "another program's again")
        try:
            wait_for("varnel.exe to end once another program copied", lambda: not served())
        except AssertionError as error:
            problems.append(str(error))
    finally:
        # Started by the shell, it is ended by its Windows process id.
        if (left := served()):
            session.run(WINE, "taskkill", "/f", "/pid", left)

    # A colour that cannot be printed is on the clipboard all the same, and
    # the status says what was lost once the program ends.
    want = code(pattern(610, 420))
    with open("/dev/full", "wb") as stdout:
        process, problem = start_alone(session, "copied, to a full disk", ["--copy"], (610, 420), ["Return"],
                                       stdout)
    try:
        if problem:
            return problems + [problem]
        try:
            wait_for(f"{want} on the clipboard, printed to a full disk", lambda: clipboard(session) == want)
        except AssertionError as error:
            problems.append(f"{error}: it holds {clipboard(session)!r}")
        copy_with_xclip(session, "another program's, after a full disk")
        try:
            _, errors = process.communicate(timeout=20.0)
            said = (process.returncode, errors.decode("utf-8", "replace").rstrip("\r\n"))
            if said != (4, "varnel: cannot write to standard output"):
                problems.append(f"copied, to a full disk: status {said[0]}, stderr {said[1]!r}")
        except subprocess.TimeoutExpired:
            problems.append("copied, to a full disk: varnel.exe still serves after another program copied")
    finally:
        end_alone(session, process)

    holder = session.spawn([WINE, session.probe_exe, "hold", "60000"], env=session.env, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True)
    try:
        if holder.stdout.readline().strip() != "ready":
            return problems + ["the probe could not hold the clipboard"]
        with open(picked, "wb") as stdout:
            process, problem = start_alone(session, "a clipboard held open", ["--copy"], (200, 150), ["Return"],
                                           stdout)
        try:
            if problem:
                return problems + [problem]
            try:
                _, errors = process.communicate(timeout=20.0)
            except subprocess.TimeoutExpired:
                return problems + ["varnel.exe waits without end for a clipboard another program keeps open"]
            said = (process.returncode, errors.decode("utf-8", "replace").rstrip("\r\n"))
            if said != (4, "varnel: the colour could not be put on the clipboard: another program holds it"):
                problems.append(f"a clipboard held open: status {said[0]}, stderr {said[1]!r}")
        finally:
            end_alone(session, process)
    finally:
        session.end(holder)
    return problems


def two_monitors(session):
    """Two monitors on the one X screen. Wine 8 counts a monitor for each
    RandR CRTC, of which Xvfb has one, and reads the monitors RandR 1.5
    defines only through Xinerama, which X answers from them: the test
    turns Wine's RandR off and starts the prefix again for its desktop to
    read them."""
    global MONITORS, SCREEN
    SCREEN = (2048, 768)
    MONITORS = [(0, 0, 1024, 768), (1024, 0, 1024, 768)]
    # The screen's one output goes to the left monitor: an output in none
    # would be a third monitor over both.
    for (left, top, width, height), name, output in zip(MONITORS, ("LEFT", "RIGHT"), ("screen", "none")):
        session.run("xrandr", "--setmonitor", name, f"{width}/{width // 4}x{height}/{height // 4}+{left}+{top}",
                    output, check=True)
    session.run(WINE, "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "UseXRandR", "/d", "N", "/f")
    session.restart_prefix()
    seen = [tuple(int(v) for v in line[1].split()) for line in session.probe_lines("monitors") or []]
    if seen != MONITORS:
        raise AssertionError(f"Wine sees the monitors {seen}, not {MONITORS}")


def main(session, args):
    if args.monitors == 2:
        two_monitors(session)
    session.dpi = args.dpi
    if args.dpi != 96:
        session.run(WINE, "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                    "/d", str(args.dpi), "/f")
    # The session ends it by its pid with the rest.
    cover = session.spawn([WINE, session.probe_exe, "pattern", "900000"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True)
    if cover.stdout.readline().strip() != "ready":
        raise AssertionError("the probe's pattern did not show")
    at = session.screenshot()
    for spot in [(0, 0), (SCREEN[0] - 1, SCREEN[1] - 1), (300, 5)]:
        if at(*spot) != pattern(*spot):
            raise AssertionError(f"the pattern shows {at(*spot)} at {spot}, not {pattern(*spot)}")
    if args.monitors == 2:
        return run_checks([(f"samples on two monitors at {args.dpi} dpi", lambda: sample_picks(session)),
                           (f"the lens's zoom on two monitors at {args.dpi} dpi", lambda: lens_zooms(session))])
    return run_checks([(f"keyboard picks at {args.dpi} dpi", lambda: keyboard_picks(session)),
                       (f"corners and cancels at {args.dpi} dpi", lambda: corners_and_cancels(session)),
                       (f"samples at {args.dpi} dpi", lambda: sample_picks(session)),
                       (f"the lens's zoom at {args.dpi} dpi", lambda: lens_zooms(session)),
                       (f"the wheel at {args.dpi} dpi", lambda: wheel_turns(session)),
                       (f"varnel.exe --pick at {args.dpi} dpi", lambda: lone_picks(session)),
                       (f"varnel.exe --pick --copy at {args.dpi} dpi", lambda: copied_picks(session))])


if __name__ == "__main__":
    sys.exit(run_main(__doc__, main, [("--dpi", dict(type=int, default=96)),
                                      ("--monitors", dict(type=int, choices=(1, 2), default=1))],
                      screen=lambda args: "2048x768x24" if args.monitors == 2 else "1024x768x24"))
