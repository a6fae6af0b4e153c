"""Colours in and out of the real program on an X server of the test's own,
through real X events: a colour given on the command line, a code pasted with Ctrl+V and from the label's menu,
the CSS forms copied, and pixels picked from the screen (the root painted
with a known colour) and from the window itself. Boxes and code are read
over AT-SPI, the tints and the window from the screen's pixels, copies from
the clipboard (xclip). Usage: colour_in_out_test.py VARNEL_BINARY DESIGN_JSON"""

import subprocess
import sys
import time

from atspi_tree import Design, descendants, find_application, program_window, text_of

DESIGN = Design(sys.argv[2])


def letter(name):
    """The key that chooses a menu entry in the open menu."""
    return DESIGN.menu_entry(name).letter
# An X11 session (no Wayland display): picking grabs the pointer and reads
# the screen itself.
# Opened with a colour on the command line, as a script would.
OPENING = "hsl(24 100% 50%)"
WINDOW = program_window(sys.argv[1], DESIGN, arguments=[OPENING])
PID, LEFT, TOP = WINDOW.process.pid, WINDOW.left, WINDOW.top
subprocess.run(["xsetroot", "-solid", "#4080C0"], check=True)
import pyatspi  # noqa: E402  (a client of the test's own accessibility bus)

failures = []
clipboard_owner = None


def check(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: {actual!r}, expected {expected!r}")


def poll(read, expected, tries=60):
    value = read()
    for _ in range(tries):
        if value == expected:
            break
        time.sleep(0.05)
        value = read()
    return value


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def move(x, y):
    # Never --sync: it waits for a motion that a move to where the pointer
    # already is never makes.
    xdotool("mousemove", x, y)
    time.sleep(0.1)


def click(x, y, button=1):
    move(x, y)
    xdotool("click", button)
    time.sleep(0.2)


def key(*names):
    xdotool("key", *names)
    time.sleep(0.2)


def set_clipboard(text):
    """xclip holds the clipboard until another client takes it; the one
    started last is ended here before the next."""
    global clipboard_owner
    stop_clipboard_owner()
    clipboard_owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"],
                                       stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
    clipboard_owner.stdin.write(text.encode())
    clipboard_owner.stdin.close()
    if poll(read_clipboard, text) != text:
        failures.append(f"xclip did not take the clipboard for {text!r}")


def stop_clipboard_owner():
    global clipboard_owner
    if clipboard_owner is not None:
        clipboard_owner.kill()
        clipboard_owner.wait()
        clipboard_owner = None


def read_clipboard():
    done = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, timeout=5)
    return done.stdout.decode() if done.returncode == 0 else None


def copied_by(name):
    """What the menu's entry puts on the clipboard."""
    set_clipboard("before")
    open_menu()
    key(letter(name))
    for _ in range(40):
        text = read_clipboard()
        if text not in ("before", None):
            break
        time.sleep(0.05)
    return text


def pixel(x, y):
    """(r, g, b) on the screen, relative to the client area."""
    raw = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{LEFT + x}+{TOP + y}", "-depth", "8",
                          "rgb:-"], capture_output=True, check=True).stdout
    return tuple(raw[:3])


app = find_application(PID)
nodes = list(descendants(app))
boxes = [next(n for n in nodes if n.name == name) for name in ("Red", "Green", "Blue")]
label = next(n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL)

LABEL_SPOT = DESIGN.label_middle()
LAVENDER_SPOT = DESIGN.label_spot  # the bar's own colour, clear of the glyphs
ROOT_SPOT = (5, 5)  # on the painted root, far from the centred window
BAR = DESIGN.label_background  # the code bar's own colour, and its code
BAR_CODE = "".join(f"{c:02X}" for c in BAR)


def shown():
    return tuple(text_of(b) for b in boxes), label.name


def expect_mix(what, values, code):
    want = (tuple(str(v) for v in values), code)
    check(f"{what}: boxes and code", poll(shown, want), want)
    check(f"{what}: window colour", pixel(*DESIGN.band_spot), tuple(values))
    for i, corner in enumerate(DESIGN.box_spots):
        tint = tuple(v if j == i else 0 for j, v in enumerate(values))
        check(f"{what}: tint of box {i + 1}", pixel(*corner), tint)


def on_screen(x, y):
    return LEFT + x, TOP + y


def open_menu():
    click(*on_screen(*LABEL_SPOT), button=3)


try:
    expect_mix(f"opened with {OPENING!r}", (255, 102, 0), "FF6600")

    # The done-when case: a code on the clipboard, Ctrl+V on the clicked label.
    set_clipboard("#1E90FF")
    click(*on_screen(*LABEL_SPOT))
    key("ctrl+v")
    expect_mix("Ctrl+V of #1E90FF", (30, 144, 255), "1E90FF")

    # CSS's notations, each read as a browser computes it.
    for text, values, code in (("hsl(120 30% 50%)", (89, 166, 89), "59A659"),
                               ("hwb(320deg 30% 40%)", (153, 77, 128), "994D80"),
                               ("rgb(250% 20% 40%)", (255, 51, 102), "FF3366"),
                               ("rebeccapurple", (102, 51, 153), "663399"),
                               ("#1E90FF", (30, 144, 255), "1E90FF")):
        set_clipboard(text)
        key("ctrl+v")
        expect_mix(f"Ctrl+V of {text!r}", values, code)

    # No colour, no change.
    for text in ("hello", "123", "hsl(120 30% 50% / 0.5)", "transparent"):
        set_clipboard(text)
        key("ctrl+v")
        time.sleep(0.2)
        expect_mix(f"Ctrl+V of {text!r}", (30, 144, 255), "1E90FF")

    # What a screen reader hears of the label: the contrast with white and
    # with black.
    set_clipboard("#FF8000")
    key("ctrl+v")
    expect_mix("Ctrl+V of #FF8000", (255, 128, 0), "FF8000")
    description = poll(lambda: label.description, "Colour code. Contrast 2.51:1 with white, 8.33:1 with black")
    if "2.51:1" not in description or "8.33:1" not in description:
        failures.append(f"description of FF8000 {description!r} lacks 2.51:1 and 8.33:1")

    # Every copy, pasted back once the mix has changed, brings it back.
    copies = [entry.name for entry in DESIGN.label_menu if entry.name.startswith("copy-") or entry.name == "edit-copy"]
    check("copies in the menu", len(copies), 5)
    for name in copies:
        set_clipboard("#010203")
        key("ctrl+v")
        expect_mix("Ctrl+V of #010203", (1, 2, 3), "010203")
        copied = copied_by(name)
        set_clipboard("#1E90FF")
        key("ctrl+v")
        expect_mix(f"before pasting {name}'s copy", (30, 144, 255), "1E90FF")
        set_clipboard(copied)
        key("ctrl+v")
        expect_mix(f"{name}'s copy {copied!r} pasted back", (1, 2, 3), "010203")
    set_clipboard("#1E90FF")
    key("ctrl+v")
    expect_mix("Ctrl+V of #1E90FF", (30, 144, 255), "1E90FF")

    # The menu's copies, each chosen by its key letter.
    for name, copied in (("copy-css-hex", "#1E90FF"), ("copy-css-rgb", "rgb(30, 144, 255)"), ("edit-copy", "1E90FF")):
        set_clipboard("before")
        open_menu()
        key(letter(name))
        check(f"copy by the menu's {name}", poll(read_clipboard, copied), copied)

    # The keyboard opens the same menu on the clicked label, once.
    for opener, name, copied in (("Menu", "copy-css-hex", "#1E90FF"), ("shift+F10", "copy-css-rgb", "rgb(30, 144, 255)")):
        set_clipboard("before")
        click(*on_screen(*LABEL_SPOT))
        key(opener)
        key(letter(name))
        check(f"copy after {opener}, {name}", poll(read_clipboard, copied), copied)
        # A second menu left open would take this Escape and leave the
        # first one to eat the click that follows.
        key("Escape")

    # Paste Colour from the menu.
    set_clipboard(" rgb(1, 2, 3) ")
    open_menu()
    key(letter("paste-colour"))
    expect_mix("Paste Colour of rgb(1, 2, 3)", (1, 2, 3), "010203")
    stop_clipboard_owner()

    # Picking: the root painted #4080C0, then the window's own lavender.
    open_menu()
    key(letter("pick-from-screen"))
    click(*ROOT_SPOT)
    expect_mix("pick of the root", (64, 128, 192), "4080C0")
    open_menu()
    key(letter("pick-from-screen"))
    click(*on_screen(*LAVENDER_SPOT))
    expect_mix("pick of the code bar", BAR, BAR_CODE)

    # Escape or a right click cancel; the click after is an ordinary one.
    for cancel in ("Escape", "right click"):
        open_menu()
        key(letter("pick-from-screen"))
        if cancel == "Escape":
            key("Escape")
        else:
            click(*ROOT_SPOT, button=3)
        click(*ROOT_SPOT)
        expect_mix(f"pick cancelled by {cancel}", BAR, BAR_CODE)
finally:
    stop_clipboard_owner()

if failures:
    sys.exit("\n".join(failures))
print("pastes, copies and picks as expected")
