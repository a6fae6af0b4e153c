"""Pick from Screen in the Windows program under Wine, at 96 and at 144 dpi,
on a desktop covered by varnel_probe's pattern, in which each pixel has a
colour of its own (red = x mod 256, green = y mod 256, blue from the high
bits of both): a pick one pixel off fails loudly.

- By the keyboard alone once the menu is open: Pick from Screen is the
  seventh entry from its end (Up seven times, Return); the arrows move the pointer by one
  screen pixel, Shift with an arrow by ten; Return takes the pixel.
- The magnifier while picking: beside the pointer, whole on the screen in
  every corner, a block of at least 6 x 6 of its pixels in exactly the
  hotspot's colour in its middle, and its accessible name the code.
- Escape and a right click give up and leave the mix and the recent
  colours; a pick taken is the newest recent colour.

Usage: wine_pick_test.py --program varnel.exe --probe varnel_probe.exe --dpi 96|144
"""
import subprocess
import sys
import time

from wine_kept_test import expect_stored, stored
from winesession import WINE, run_checks, run_main, wait_for

SCREEN = (1024, 768)


def pattern(x, y):
    return (x % 256, y % 256, ((x >> 8) << 4 | (y >> 8)) & 0x7F)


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
    # Below it: Select All, then the kept colours' five entries.
    window.keys(["Up"] * 7 + ["Return"])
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
        for corner in [(2, 2), (width - 3, 2), (2, height - 3), (width - 3, height - 3)]:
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


def main(session, args):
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
    for spot in [(0, 0), (1023, 767), (300, 5)]:
        if at(*spot) != pattern(*spot):
            raise AssertionError(f"the pattern shows {at(*spot)} at {spot}, not {pattern(*spot)}")
    return run_checks([(f"keyboard picks at {args.dpi} dpi", lambda: keyboard_picks(session)),
                       (f"corners and cancels at {args.dpi} dpi", lambda: corners_and_cancels(session))])


if __name__ == "__main__":
    sys.exit(run_main(__doc__, main, [("--dpi", dict(type=int, default=96))]))
