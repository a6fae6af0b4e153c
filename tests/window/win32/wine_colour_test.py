#!/usr/bin/env python3
"""Colours in and out of the real varnel.exe's label under Wine.

- Pasting: with a text on X's CLIPBOARD (xclip; Wine hands it to Windows
  programs), Ctrl+V on the clicked label or the menu's Paste Colour types a
  colour into the boxes, the code, the tints and the window following; a text
  that is no colour changes nothing, and the menu shows Paste Colour grayed
  (read from its pixels) exactly then.
- Copying: the menu's Copy and Copy as CSS Hex, rgb(), hsl() and oklch()
  put the code and its CSS forms on X's CLIPBOARD (read with xclip -o), and
  each of them, pasted back once the mix has changed, brings it back; the
  label's accessible description and its tooltip, shown when the pointer
  rests on it, give its contrast with white and black.
- Picking: the menu's Pick from Screen, then a left click on a square painted
  by another program (varnel_probe swatch), or on the window's own label,
  takes that pixel; Escape or a right click gives up and the next click
  changes nothing.
- A reference: Set as Reference on a white mix, then 777777, gives the
  contrast with it and the verdict in the label's description and, on a
  line of its own, in its tooltip, which stays on the screen; Clear
  Reference, grayed until then, ends it.

- The command line: varnel.exe "hsl(24 100% 50%)" opens at 255, 102, 0.

Each row runs in a fresh window of one Wine session (winesession.py).
"""
import subprocess
import sys
import time

from wine_access_test import accessible, clipboard, expect_clipboard, expect_window, label_point
from winesession import TIMEOUT, WINE, check_colours, design, run_checks, run_main, wait_for

# Every row starts from this mix, so that "nothing changes" is no zero state;
# the 7 goes in before the box's 0.
START_KEYS = ["7"]
START = (("70", "0", "0"), "460000")

# Recent Colours, Palette, Add to Palette, Export Palette... and Import
# Palette..., below the design's menu.
KEPT_ENTRIES = 5

# How a row opens the label's menu: a right-click, or the keyboard on the
# clicked label.
MENU_KEYS = {"right-click": None, "Shift+F10": ["shift+F10"], "Menu key": ["Menu"]}

# Clipboard text, how it is pasted (keys on the clicked label, or the menu's
# Paste Colour by its mnemonic from a menu opened thus), the boxes and code
# it leaves.
PASTES = [
    ("#1E90FF", ["ctrl+v"], ("30", "144", "255"), "1E90FF"),
    ("hello", ["ctrl+v"], *START),
    ("  rgb(64, 128,192) ", ["shift+Insert"], ("64", "128", "192"), "4080C0"),
    ("#fa0", "right-click", ("255", "170", "0"), "FFAA00"),
    ("1e90ff", "Shift+F10", ("30", "144", "255"), "1E90FF"),
    # No colour: Paste Colour is grayed, and its mnemonic changes nothing.
    ("hello", "right-click", *START),
    ("#12345", "Menu key", *START),
    ("", "right-click", *START),
    # CSS's notations, read as a browser computes them.
    ("hsl(120 30% 50%)", ["ctrl+v"], ("89", "166", "89"), "59A659"),
    ("hwb(320deg 30% 40%)", ["ctrl+v"], ("153", "77", "128"), "994D80"),
    ("rgb(250% 20% 40%)", ["ctrl+v"], ("255", "51", "102"), "FF3366"),
    ("rebeccapurple", "right-click", ("102", "51", "153"), "663399"),
    ("hsl(120 30% 50% / 0.5)", ["ctrl+v"], *START),
    ("transparent", "right-click", *START),
]

# Keys that build a mix, then what each copying entry of the menu copies.
COPY_KEYS = ["2", "5", "5", "Tab", "1", "2", "8"]
COPIES = [
    (design().menu_entry("edit-copy"), "FF8000"),
    (design().menu_entry("copy-css-hex"), "#FF8000"),
    (design().menu_entry("copy-css-rgb"), "rgb(255, 128, 0)"),
    (design().menu_entry("copy-css-hsl"), "hsl(30 100% 50%)"),
    (design().menu_entry("copy-css-oklch"), "oklch(73.2% 0.186 53)"),
]
# Wine's tooltip control keeps the shown tip as its window text.
TOOLTIP_OF_ORANGE = "Colour code. Contrast 2.51:1 with white, 8.33:1 with black"

# Mixes whose every copy, pasted back after the mix changed, must bring them
# back: a grey, a near-black, and a green at sRGB's edge in oklch().
ROUND_TRIPS = [("119", "119", "119"), ("1", "2", "3"), ("0", "255", "1")]

SWATCH = (64, 128, 192)
SWATCH_PLACE = (800, 100, 40)  # left, top, size on the screen
LAVENDER = design().label_background


def set_clipboard(session, text):
    subprocess.run(["xclip", "-selection", "clipboard"], input=text, text=True, env=session.env,
                   check=True, timeout=TIMEOUT)
    # Wine asks X for the clipboard when a program opens it; xclip serves
    # it from its own process, which must be up before the program asks.
    time.sleep(0.3)


def open_menu(window, how):
    window.click(*label_point(window), button=3 if how == "right-click" else 1)
    time.sleep(0.3)
    if MENU_KEYS[how]:
        window.keys(MENU_KEYS[how])
    time.sleep(0.5)


def menu_entries_enabled(session):
    """Each entry of the open popup menu, top to bottom, as enabled or not,
    read from its pixels: the menu lives in the program's process, where
    another program cannot ask an entry's state, but a grayed entry's text
    is drawn in gray, never darker, and an enabled one's in black. The
    entries are the bands of ink between blank rows; a separator is a row
    inked across the whole menu."""
    left, top, width, height = session.state()["menu.place"]
    at = session.screenshot()
    darkest = []  # per band
    blank = 0
    for y in range(top + 1, top + height - 1):
        ink = [min(at(x, y)) for x in range(left + 4, left + width - 4)]
        inked = [v for v in ink if v < 200]
        if not inked or len(inked) > len(ink) * 9 // 10:
            blank += 1
            continue
        # A band may have a blank row inside (between a glyph and its
        # underlined mnemonic): a new band begins after more than two.
        if blank > 2 or not darkest:
            darkest.append(255)
        darkest[-1] = min(darkest[-1], *inked)
        blank = 0
    return [value < 100 for value in darkest]


def check_menu_entries(problems, session, clip, enabled, reference=False):
    """The design's entries of the open menu enabled as they should be, with
    clip on the clipboard (enabled: whether that is a colour) and a
    reference kept or not."""
    states = menu_entries_enabled(session)
    entries = design().label_menu
    # Below them, the kept colours' entries, which the kept colours' test
    # reads.
    if len(states) != len(entries) + KEPT_ENTRIES:
        problems.append(f"the menu shows {len(states)} entries, expected {len(entries)} and {KEPT_ENTRIES} more")
        return
    states = states[:len(entries)]
    expected = [(enabled or not entry.needs_colour) and (reference or not entry.needs_reference) for entry in entries]
    if states != expected:
        shown = {entry.text: "enabled" if state else "grayed" for entry, state in zip(entries, states)}
        problems.append(f"with {clip!r} on the clipboard and {'a' if reference else 'no'} reference "
                        f"the menu shows {shown}")


def fresh_window(session, problems):
    window = session.launch()
    window.keys(START_KEYS)
    if not expect_window(problems, window, *START, "the starting mix"):
        window.close()
        return None
    return window


def paste(session, clip, how, texts, code):
    problems = []
    window = fresh_window(session, problems)
    if not window:
        return problems
    try:
        set_clipboard(session, clip)
        if isinstance(how, str):
            open_menu(window, how)
            # Else the mnemonic would go to the label, and change nothing.
            if session.state()["menu"] != "open":
                return [f"the {how} opened no menu"]
            # Enabled exactly when the clipboard holds a colour, which the
            # rows that change the mix have.
            check_menu_entries(problems, session, clip, (texts, code) != START)
            window.keys([design().menu_entry("paste-colour").letter])
            time.sleep(0.5)
            if session.state()["menu"] == "open":
                window.keys(["Escape"])
        else:
            window.click(*label_point(window))
            time.sleep(0.3)
            window.keys(how)
        # A text that is no colour changes nothing: give it the time a
        # change would take before reading the window.
        time.sleep(0.5)
        if expect_window(problems, window, texts, code, f"{clip!r} pasted by {how}"):
            check_mix_colours(problems, window, code)
        return problems
    finally:
        window.close()


def copies(session):
    problems = []
    window = session.launch()
    try:
        window.keys(COPY_KEYS)
        if not expect_window(problems, window, ("255", "128", "0"), "FF8000", "typing the mix"):
            return problems
        # Resting on the label shows its tooltip.
        left, top = window.state["window"][1][:2]
        x, y = label_point(window)
        session.run("xdotool", "mousemove", str(left + x), str(top + y))
        try:
            tip = wait_for("the label's tooltip", lambda: shown_tooltip(session))
        except AssertionError:
            tip = f"none ({(session.probe() or {}).get('tooltip')})"
        if tip != TOOLTIP_OF_ORANGE:
            problems.append(f"resting on the label of FF8000 shows the tooltip {tip!r}, expected {TOOLTIP_OF_ORANGE!r}")
        # What a screen reader hears of the label: its contrast.
        description = accessible(session).get("Label1", {}).get("description") or ""
        if "2.51:1" not in description or "8.33:1" not in description:
            problems.append(f"the label of FF8000 is described as {description!r}, without 2.51:1 and 8.33:1")
        for entry, copied in COPIES:
            set_clipboard(session, "none of these")
            open_menu(window, "right-click")
            window.keys([entry.letter])
            expect_clipboard(problems, session, copied, f"the menu's {entry.text}")
        return problems
    finally:
        window.close()


# Set as Reference on a white mix, then a new mix: 777777 is 4.47:1 with
# white (WCAG 2's relative luminance, worked out by hand), AA for large text
# only. Tab goes from the clicked label to the first box.
WHITE_KEYS = ["2", "5", "5", "Tab", "2", "5", "5", "Tab", "2", "5", "5"]
GREY_KEYS = ["Tab", "1", "1", "9", "Tab", "1", "1", "9", "Tab", "1", "1", "9"]
GREY_DESCRIPTION = "Colour code. Contrast 4.47:1 with white, 4.68:1 with black"
AGAINST_WHITE = "Contrast 4.47:1 with the reference FFFFFF: AA for large text only"


def check_described(problems, session, window, description, tip, what):
    """What a screen reader hears of the label, and its tooltip (its line
    breaks as the probe writes them, "\\n"), shown whole on the screen once
    the pointer comes to rest on the label."""
    heard = (accessible(session).get("Label1") or {}).get("description")
    if heard != description:
        problems.append(f"{what}: the label is described as {heard!r}, expected {description!r}")
    session.park_pointer()
    left, top = window.state["window"][1][:2]
    x, y = label_point(window)
    session.run("xdotool", "mousemove", str(left + x), str(top + y))
    seen = []

    def expected_tip():
        state = session.probe() or {}
        if state.get("tooltip") == "shown":
            seen.append((state.get("tooltip.text"), state.get("tooltip.place")))
            return seen[-1] if seen[-1][0] == tip else None
        return None

    try:
        _, (tip_left, tip_top, width, height) = wait_for("the label's tooltip", expected_tip)
    except AssertionError:
        problems.append(f"{what}: resting on the label shows the tooltip {seen[-1:]}, expected {tip!r}")
        return
    screen = [int(v) for v in session.run("xdotool", "getdisplaygeometry").stdout.split()]
    if tip_left < 0 or tip_top < 0 or tip_left + width > screen[0] or tip_top + height > screen[1]:
        problems.append(f"{what}: the tooltip at {(tip_left, tip_top, width, height)} leaves the {screen} screen")


def reference(session):
    """Set as Reference keeps the mix; each new mix is then described with
    its contrast with it; Clear Reference, grayed while none is kept, ends it."""
    problems = []
    window = session.launch()
    try:
        window.keys(WHITE_KEYS)
        if not expect_window(problems, window, ("255", "255", "255"), "FFFFFF", "typing white"):
            return problems
        set_clipboard(session, "none of these")
        open_menu(window, "right-click")
        check_menu_entries(problems, session, "none of these", False)
        window.keys([design().menu_entry("set-reference").letter])
        window.keys(GREY_KEYS)
        if not expect_window(problems, window, ("119", "119", "119"), "777777", "the grey after Set as Reference"):
            return problems
        check_described(problems, session, window, f"{GREY_DESCRIPTION}. {AGAINST_WHITE}",
                        f"{GREY_DESCRIPTION}.\\n{AGAINST_WHITE}", "the grey against white")
        open_menu(window, "right-click")
        check_menu_entries(problems, session, "none of these", False, reference=True)
        window.keys([design().menu_entry("clear-reference").letter])
        check_described(problems, session, window, GREY_DESCRIPTION, GREY_DESCRIPTION, "after Clear Reference")
        return problems
    finally:
        window.close()


def shown_tooltip(session):
    state = session.probe() or {}
    return state.get("tooltip.text") if state.get("tooltip") == "shown" else None


def copied_by(session, window, entry):
    set_clipboard(session, "none of these")
    open_menu(window, "right-click")
    window.keys([entry.letter])

    def copied():
        text = clipboard(session)
        return text if text not in (None, "none of these") else None

    try:
        return wait_for(f"{entry.text}'s copy", copied)
    except AssertionError:
        return None


def paste_on_label(session, window, text):
    set_clipboard(session, text)
    window.click(*label_point(window))
    time.sleep(0.3)
    window.keys(["ctrl+v"])


def round_trips(session):
    """Every copy of the menu, pasted back, gives the mix it was copied from."""
    problems = []
    window = fresh_window(session, problems)
    if not window:
        return problems
    try:
        entries = [entry for entry in design().label_menu
                   if entry.name.startswith("copy-") or entry.name == "edit-copy"]
        for values in ROUND_TRIPS:
            code = "".join(f"{int(v):02X}" for v in values)
            for entry in entries:
                paste_on_label(session, window, "#" + code)
                if not expect_window(problems, window, values, code, f"#{code} pasted"):
                    return problems
                copied = copied_by(session, window, entry)
                if copied is None:
                    problems.append(f"{entry.text} copied nothing from {code}")
                    continue
                paste_on_label(session, window, "#460000")
                if not expect_window(problems, window, *START, "#460000 pasted"):
                    return problems
                paste_on_label(session, window, copied)
                expect_window(problems, window, values, code, f"{entry.text}'s {copied!r} of {code} pasted back")
        return problems
    finally:
        window.close()


def opened_with_a_colour(session):
    """A colour on the command line opens the window with that mix."""
    problems = []
    window = session.launch(arguments=["hsl(24 100% 50%)"])
    try:
        if expect_window(problems, window, ("255", "102", "0"), "FF6600", "opened with hsl(24 100% 50%)"):
            check_mix_colours(problems, window, "FF6600")
        return problems
    finally:
        window.close()


def capture(session):
    return session.state()["capture"]


def start_pick(window, how):
    open_menu(window, how)
    window.keys([design().menu_entry("pick-from-screen").letter])
    try:
        wait_for("the pick to take the mouse", lambda: True if capture(window.session) == "Label1" else None)
        return True
    except AssertionError:
        return False


def screen_click(session, x, y, button=1):
    session.run("xdotool", "mousemove", str(x), str(y))
    time.sleep(0.3)
    session.run("xdotool", "click", str(button))
    time.sleep(0.5)


def swatch_centre():
    left, top, size = SWATCH_PLACE
    return left + size // 2, top + size // 2


def label_corner(window):
    left, top = window.state["window"][1][:2]
    return left + 2, top + 2


def code_of(colour):
    return "".join(f"{c:02X}" for c in colour)


def check_mix_colours(problems, window, code):
    """The window in the code's colour, each box tinted by its channel."""
    r, g, b = (int(code[i : i + 2], 16) for i in (0, 2, 4))
    check_colours(problems, window.session, window.state, (r, g, b), [(r, 0, 0), (0, g, 0), (0, 0, b)])


# What is clicked once the pick has begun, how the menu was opened, and the
# colour that the boxes take.
PICKS = [
    ("another program's square", "right-click", lambda window: swatch_centre(), SWATCH),
    ("the window's own label", "Shift+F10", label_corner, LAVENDER),
]


def pick(session, target, how, where, colour):
    problems = []
    window = fresh_window(session, problems)
    if not window:
        return problems
    try:
        if not start_pick(window, how):
            return [f"Pick from Screen by the {how} menu did not take the mouse: {capture(session)}"]
        screen_click(session, *where(window))
        code = code_of(colour)
        if expect_window(problems, window, tuple(str(c) for c in colour), code, f"a pick of {target}"):
            check_mix_colours(problems, window, code)
        if capture(session) != "none":
            problems.append(f"the mouse is still held after the pick: {capture(session)}")
        return problems
    finally:
        window.close()


# How a pick is given up: keys, or a click on the square with a button.
CANCELS = [
    ("Escape", ["Escape"], None),
    ("a right click", [], 3),
]


def cancel(session, keys, button):
    problems = []
    window = fresh_window(session, problems)
    if not window:
        return problems
    try:
        if not start_pick(window, "right-click"):
            return [f"Pick from Screen did not take the mouse: {capture(session)}"]
        if keys:
            window.keys(keys)
        if button:
            screen_click(session, *swatch_centre(), button=button)
        try:
            wait_for("the pick to let the mouse go", lambda: True if capture(session) == "none" else None)
        except AssertionError:
            problems.append(f"the mouse is still held: {capture(session)}")
        # The click after the pick is an ordinary one: the square is not taken.
        screen_click(session, *swatch_centre())
        expect_window(problems, window, *START, "a click after the pick was given up")
        # A right click that gave up opens no menu: Escape would close it,
        # and "c" on a menu would copy.
        set_clipboard(session, "untouched")
        window.keys(["c"])
        expect_clipboard(problems, session, "untouched", "a key after the pick was given up")
        return problems
    finally:
        window.close()


def main(session, _args):
    left, top, size = SWATCH_PLACE
    # The session ends it by its pid with the rest.
    swatch = session.spawn([WINE, session.probe_exe, "swatch", *map(str, SWATCH), str(left), str(top), str(size),
                            "600000"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if swatch.stdout.readline().strip() != "ready":
        raise AssertionError("the probe's square did not show")
    parts = [(f"paste {clip!r} by {how}", lambda row=(clip, how, texts, code): paste(session, *row))
             for clip, how, texts, code in PASTES]
    parts.append(("copying the code and its CSS forms", lambda: copies(session)))
    parts.append(("every copy pasted back", lambda: round_trips(session)))
    parts.append(("a reference colour", lambda: reference(session)))
    parts.append(("a colour on the command line", lambda: opened_with_a_colour(session)))
    parts += [(f"pick {target}", lambda row=row: pick(session, *row)) for row in PICKS for target in row[:1]]
    parts += [(f"a pick given up by {name}", lambda row=(keys, button): cancel(session, *row))
              for name, keys, button in CANCELS]
    return run_checks(parts)


if __name__ == "__main__":
    sys.exit(run_main(__doc__, main))
