#!/usr/bin/env python3
"""The kept colours of the real varnel.exe under Wine: its store in
%APPDATA%\\Varnel, read here by the store's published format.

- Recent colours: a copy and a paste each put their colour at the top;
  choosing one in Recent Colours makes it the mix and moves it up; Clear
  Recent Colours empties the list; varnel.exe COLOUR keeps its colour;
  --recent prints the list, newest first, in the form asked.
- The palette, per format: Add to Palette keeps the mix once; Export
  Palette... through the system's dialog, the file's name typed and Enter,
  writes a file an outside reader of the format reads as the palette, the
  same bytes --palette --format=FORMAT prints; Import Palette... into an
  empty palette brings the same colours back, in order.
- A bad file changes nothing and gets one message box naming the file, the
  line and why; Add to Palette with 10,000 colours in it, one message.
- The menu's kept colours' entries are disabled exactly as the design says;
  a store that cannot be read is kept aside under a name that holds the
  local date and time (colours.txt.unreadable-YYYYMMDD-hhmmss), said once
  on stderr, and the submenus stay open to say so; one that cannot be written keeps the
  colours for the session and the submenus say they are not saved.

Each check starts from a store of its own, in the one Wine session.
"""
import datetime
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import time

from wine_access_test import expect_window, label_point
from wine_colour_test import menu_entries_enabled, open_menu, set_clipboard
from wine_store_test import read_store
from winesession import TIMEOUT, WINE, Window, design, run_checks, run_main, wait_for

# The kept colours' entries' letters, as window/Design.h marks them: Recent
# Colours, Palette, Add to Palette, Export Palette..., Import Palette...;
# Recent Colours ends with Clear Recent Colours.
RECENT, PALETTE, ADD, EXPORT, IMPORT, CLEAR = "n", "e", "a", "x", "i", "c"


# Where the program finds the store of the prefix's user, as Windows names it.
WINDOWS_STORE = "C:\\users\\{user}\\AppData\\Roaming\\Varnel\\colours.txt"


def store_folder(session):
    found = glob.glob(os.path.join(session.env["WINEPREFIX"], "drive_c", "users", "*", "AppData", "Roaming"))
    if len(found) != 1:
        raise AssertionError(f"the prefix has no one roaming application data folder: {found}")
    return os.path.join(found[0], "Varnel")


def fresh_store(session, data=None):
    folder = store_folder(session)
    shutil.rmtree(folder, ignore_errors=True)
    if data is not None:
        os.makedirs(folder)
        with open(os.path.join(folder, "colours.txt"), "wb") as f:
            f.write(data)


def stored(session):
    """The store's (recent, palette), or None where it does not read."""
    try:
        with open(os.path.join(store_folder(session), "colours.txt"), "rb") as f:
            return read_store(f.read())
    except FileNotFoundError:
        return [], []


def expect_stored(problems, session, recent, palette, what):
    expected = (recent, palette)
    try:
        wait_for(what, lambda: True if stored(session) == expected else None)
    except AssertionError:
        problems.append(f"{what}: the store holds {stored(session)}, expected {expected}")


def choose(window, *keys):
    open_menu(window, "right-click")
    window.keys(list(keys))
    time.sleep(0.5)


def paste(window, text):
    set_clipboard(window.session, text)
    window.click(*label_point(window))
    time.sleep(0.3)
    window.keys(["ctrl+v"])


def dialogs(session):
    lines = session.probe_lines("dialogs") or []
    return [(line[1], line[2] if len(line) > 2 else "") for line in lines if line and line[0] == "dialog"]


def answer_file_dialog(session, title, path):
    """Types the file's name into the system's file dialog titled so, and
    Enter."""
    wait_for(f"the {title} dialog", lambda: True if any(t == title for t, _ in dialogs(session)) else None)
    found = session.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").stdout.split()
    if not found:
        raise AssertionError(f"X has no window for the {title} dialog")
    session.run("xdotool", "windowfocus", "--sync", found[0])
    time.sleep(0.3)
    session.run("xdotool", "key", "ctrl+a")
    session.run("xdotool", "type", "--delay", "30", path)
    session.run("xdotool", "key", "Return")
    wait_for(f"the {title} dialog to close", lambda: True if not any(t == title for t, _ in dialogs(session))
             else None)


def program_says(session, *arguments):
    result = subprocess.run([WINE, session.program, *arguments], env=session.env, capture_output=True,
                            timeout=3 * TIMEOUT)
    return result.returncode, result.stdout, result.stderr.decode("utf-8", "replace")


# --recent after the recent colours check, in each form: what it prints.
LISTINGS = [
    (["--recent"], b"460000\r\n1E90FF\r\n"),
    (["--recent", "--format=hex"], b"#460000\r\n#1E90FF\r\n"),
    (["--recent", "--format=rgb"], b"rgb(70, 0, 0)\r\nrgb(30, 144, 255)\r\n"),
]


def recent(session):
    problems = []
    fresh_store(session)
    window = session.launch()
    try:
        window.keys(["7"])
        if not expect_window(problems, window, ("70", "0", "0"), "460000", "typing 7"):
            return problems
        window.click(*label_point(window))
        time.sleep(0.3)
        window.keys(["ctrl+c"])
        expect_stored(problems, session, ["460000"], [], "after Ctrl+C")
        paste(window, "#1E90FF")
        expect_window(problems, window, ("30", "144", "255"), "1E90FF", "#1E90FF pasted")
        expect_stored(problems, session, ["1E90FF", "460000"], [], "after a paste")
        # The submenu opens with its first colour chosen; the second is 460000.
        choose(window, RECENT, "Down", "Return")
        expect_window(problems, window, ("70", "0", "0"), "460000", "460000 chosen in Recent Colours")
        expect_stored(problems, session, ["460000", "1E90FF"], [], "after choosing 460000")
        for arguments, expected in LISTINGS:
            status, out, err = program_says(session, *arguments)
            if (status, out) != (0, expected):
                problems.append(f"{' '.join(arguments)}: status {status}, {out!r} ({err[:200]!r}), "
                                f"expected 0, {expected!r}")
        choose(window, RECENT, CLEAR)
        expect_stored(problems, session, [], [], "after Clear Recent Colours")
        return problems
    finally:
        window.close()


def opened_with(session):
    problems = []
    fresh_store(session)
    window = session.launch(arguments=["hsl(24 100% 50%)"])
    try:
        expect_window(problems, window, ("255", "102", "0"), "FF6600", "opened with hsl(24 100% 50%)")
        expect_stored(problems, session, ["FF6600"], [], "opened with a colour")
        return problems
    finally:
        window.close()


# Outside readers, each by its format's published description, giving the
# codes in the file's order.
def gpl_codes(data):
    lines = data.decode().splitlines()
    if lines[0] != "GIMP Palette":
        return None
    rows = [re.match(r"\s*(\d+)\s+(\d+)\s+(\d+)", line) for line in lines[1:]
            if line and not line.startswith(("#", "Name:", "Columns:"))]
    return [None if not row else "%02X%02X%02X" % tuple(int(v) for v in row.groups()) for row in rows]


def txt_codes(data):
    return [line.strip().lstrip("#").upper() for line in data.decode().splitlines() if line.strip()]


def css_codes(data):
    return [code.upper() for code in re.findall(r"--[\w-]+\s*:\s*#([0-9A-Fa-f]{6})\s*;", data.decode())]


def ase_codes(data):
    if data[:4] != b"ASEF":
        return None
    count, at, codes = struct.unpack(">I", data[8:12])[0], 12, []
    for _ in range(count):
        kind, length = struct.unpack(">HI", data[at:at + 6])
        body = data[at + 6:at + 6 + length]
        at += 6 + length
        if kind != 0x0001:
            continue
        name_length = struct.unpack(">H", body[:2])[0]
        model = body[2 + 2 * name_length:6 + 2 * name_length]
        if model != b"RGB ":
            return None
        channels = struct.unpack(">fff", body[6 + 2 * name_length:18 + 2 * name_length])
        codes.append("".join(f"{round(v * 255):02X}" for v in channels))
    return codes


PALETTE_COLOURS = ["FF0000", "663399", "123456"]
FORMATS = [("gpl", gpl_codes), ("ase", ase_codes), ("css", css_codes), ("txt", txt_codes)]


def round_trip(session, extension, reader):
    problems = []
    fresh_store(session)
    exported = os.path.join(session.env["WINEPREFIX"], "drive_c", f"kept.{extension}")
    if os.path.exists(exported):
        os.remove(exported)
    window = session.launch()
    try:
        for code in PALETTE_COLOURS:
            paste(window, "#" + code)
            if not expect_window(problems, window, tuple(str(int(code[i:i + 2], 16)) for i in (0, 2, 4)), code,
                                 f"#{code} pasted"):
                return problems
            choose(window, ADD)
        # Once: the mix is in the palette already.
        choose(window, ADD)
        expect_stored(problems, session, PALETTE_COLOURS[::-1], PALETTE_COLOURS, "three colours added")
        choose(window, EXPORT)
        answer_file_dialog(session, "Export Palette", f"C:\\kept.{extension}")
        wait_for(f"kept.{extension}", lambda: os.path.exists(exported) or None)
    finally:
        window.close()
    with open(exported, "rb") as f:
        data = f.read()
    if reader(data) != PALETTE_COLOURS:
        problems.append(f"kept.{extension} reads as {reader(data)}, expected {PALETTE_COLOURS}: {data[:300]!r}")
    status, out, err = program_says(session, "--palette", f"--format={extension}")
    if (status, out) != (0, data):
        problems.append(f"--palette --format={extension}: status {status}, {out[:300]!r} ({err[:200]!r}), "
                        "expected the exported file's bytes")

    fresh_store(session)
    window = session.launch()
    try:
        choose(window, IMPORT)
        answer_file_dialog(session, "Import Palette", f"C:\\kept.{extension}")
        expect_stored(problems, session, [], PALETTE_COLOURS, f"kept.{extension} imported")
        return problems
    finally:
        window.close()


BAD_GPL = b"GIMP Palette\nName: bad\n#\n255 0 0\tred\nbanana\n"


def bad_file(session):
    problems = []
    before = b"varnel-colours 1\npalette 123456\nend\n"
    fresh_store(session, before)
    # A name with %2 in it stays as it is in the message.
    with open(os.path.join(session.env["WINEPREFIX"], "drive_c", "50%2 bad.gpl"), "wb") as f:
        f.write(BAD_GPL)
    window = session.launch()
    try:
        choose(window, IMPORT)
        answer_file_dialog(session, "Import Palette", "C:\\50%2 bad.gpl")
        told = wait_for("the message", lambda: [d for d in dialogs(session) if d[0] == "Varnel"] or None)
        if len(told) != 1 or not re.search(r"C:\\50%2 bad\.gpl was not imported: line 5\b.*banana", told[0][1]):
            problems.append(f"the message boxes say {told}, expected one naming C:\\50%2 bad.gpl, line 5 and banana")
        close_message(session, window)
        with open(os.path.join(store_folder(session), "colours.txt"), "rb") as f:
            if f.read() != before:
                problems.append("the store changed")
        return problems
    finally:
        window.close()


def close_message(session, window):
    for xid in session.run("xdotool", "search", "--onlyvisible", "--name", "^Varnel$").stdout.split():
        if xid != window.xid:
            session.run("xdotool", "windowfocus", "--sync", xid)
            session.run("xdotool", "key", "Return")
    wait_for("the message to close", lambda: True if not dialogs(session) else None)


def palette_full(session):
    """Add to Palette, or an import, with 10,000 colours in the palette: one
    message, nothing added."""
    problems = []
    full = b"varnel-colours 1\n" + b"".join(b"palette %06X\n" % i for i in range(10000)) + b"end\n"
    fresh_store(session, full)
    window = session.launch()
    try:
        paste(window, "#FFFFFF")
        if not expect_window(problems, window, ("255", "255", "255"), "FFFFFF", "#FFFFFF pasted"):
            return problems
        choose(window, ADD)
        told = wait_for("the message", lambda: [d for d in dialogs(session) if d[0] == "Varnel"] or None)
        if told != [("Varnel", "The palette is full: it holds 10,000 colours")]:
            problems.append(f"the message boxes say {told}")
        close_message(session, window)
    finally:
        window.close()
    # An import that would take it past 10,000 says the same, whole.
    window = session.launch()
    try:
        with open(os.path.join(session.env["WINEPREFIX"], "drive_c", "one.gpl"), "wb") as f:
            f.write(b"GIMP Palette\n255 255 255\twhite\n")
        choose(window, IMPORT)
        answer_file_dialog(session, "Import Palette", "C:\\one.gpl")
        told = wait_for("the message", lambda: [d for d in dialogs(session) if d[0] == "Varnel"] or None)
        if told != [("Varnel", "The palette is full: it holds 10,000 colours")]:
            problems.append(f"after the import the message boxes say {told}")
        close_message(session, window)
        if stored(session)[1] != [f"{i:06X}" for i in range(10000)]:
            problems.append("the palette changed")
        return problems
    finally:
        window.close()


def kept_entries(session, window):
    """The kept colours' entries of the label's menu as enabled or not, read
    from the menu's pixels, then the menu closed."""
    open_menu(window, "right-click")
    try:
        return menu_entries_enabled(session)[len(design().label_menu):]
    finally:
        window.keys(["Escape"])
        time.sleep(0.3)


def entries_enabled(session):
    """Empty lists: Recent Colours, Palette and Export Palette... grayed;
    with a palette colour that is not the mix, Palette and Export too."""
    problems = []
    fresh_store(session)
    window = session.launch()
    try:
        shown = kept_entries(session, window)
        if shown != [False, False, True, False, True]:
            problems.append(f"with nothing kept the entries are {shown}")
        fresh_store(session, b"varnel-colours 1\npalette 123456\nend\n")
    finally:
        window.close()
    window = session.launch()
    try:
        shown = kept_entries(session, window)
        if shown != [False, True, True, True, True]:
            problems.append(f"with one palette colour the entries are {shown}")
        return problems
    finally:
        window.close()


def unreadable(session):
    problems = []
    nonsense = b"my colours:\nred, green\n"
    fresh_store(session, nonsense)
    err_path = os.path.join(session.folder, "stderr.txt")
    with open(err_path, "wb") as err:
        window = Window(session, session.spawn([WINE, session.program], stdout=subprocess.DEVNULL, stderr=err))
    try:
        folder = store_folder(session)
        aside = glob.glob(os.path.join(folder, "colours.txt.unreadable-*"))
        if len(aside) != 1:
            return [f"kept aside: {aside}"]
        with open(aside[0], "rb") as f:
            if f.read() != nonsense:
                problems.append("the file kept aside is not the store as it was")
        # Local time is Wine's reading of the zone: within a day of this
        # clock's whatever the zone, and no real date-time where the fields
        # are out of order or unpadded.
        stamp = re.fullmatch(r"colours\.txt\.unreadable-(\d{8}-\d{6})", os.path.basename(aside[0]))
        try:
            when = datetime.datetime.strptime(stamp.group(1), "%Y%m%d-%H%M%S") if stamp else None
        except ValueError:
            when = None
        if when is None or abs(when - datetime.datetime.now()) > datetime.timedelta(hours=26):
            problems.append(f"kept aside as {os.path.basename(aside[0])!r}, expected "
                            "colours.txt.unreadable- and the local date and time, YYYYMMDD-hhmmss")
        with open(err_path, "rb") as f:
            told = [line for line in f.read().decode("utf-8", "replace").splitlines() if "Varnel" in line]
        name = os.path.basename(aside[0])
        if len(told) != 1 or "could not be read" not in told[0] or name not in told[0]:
            problems.append(f"stderr says {told}, expected one line naming {name}")
        # Both submenus open, to say so.
        shown = kept_entries(session, window)
        if shown != [True, True, True, False, True]:
            problems.append(f"with the store unreadable the entries are {shown}")
        return problems
    finally:
        window.close()


def unwritable(session):
    """A store that cannot be replaced (its temporary file's name taken by a
    folder: root passes any mode): the colours come in all the same, are
    kept for the session, the store stays as it was, and both submenus open
    to say the colours are not saved."""
    problems = []
    before = b"varnel-colours 1\nend\n"
    fresh_store(session, before)
    os.makedirs(os.path.join(store_folder(session), "colours.txt.new"))
    window = session.launch()
    try:
        paste(window, "#1E90FF")
        expect_window(problems, window, ("30", "144", "255"), "1E90FF", "#1E90FF pasted")
        paste(window, "#FF0000")
        if not expect_window(problems, window, ("255", "0", "0"), "FF0000", "#FF0000 pasted"):
            return problems
        choose(window, RECENT, "Down", "Return")
        expect_window(problems, window, ("30", "144", "255"), "1E90FF", "1E90FF chosen in Recent Colours")
        with open(os.path.join(store_folder(session), "colours.txt"), "rb") as f:
            if f.read() != before:
                problems.append("the store changed")
        shown = kept_entries(session, window)
        if shown != [True, True, True, False, True]:
            problems.append(f"with the store not saved the entries are {shown}")
        return problems
    finally:
        window.close()


def listing_unread(session):
    """--recent and --palette with no store print nothing, status 0; with one
    that cannot be read, the one line and status 1, moving nothing."""
    problems = []
    fresh_store(session)
    for arguments in (["--recent"], ["--palette", "--format=gpl"]):
        status, out, err = program_says(session, *arguments)
        expected = b"" if arguments == ["--recent"] else b"GIMP Palette\nName: Varnel\n#\n"
        if (status, out) != (0, expected):
            problems.append(f"{' '.join(arguments)} with no store: status {status}, {out!r}, expected 0, {expected!r}")
    nonsense = b"my colours:\nred, green\n"
    fresh_store(session, nonsense)
    user = os.path.basename(os.path.dirname(os.path.dirname(os.path.dirname(store_folder(session)))))
    path = WINDOWS_STORE.format(user=user)
    line = f'varnel: the kept colours could not be read from "{path}": it is not a store of kept colours'
    status, out, err = program_says(session, "--palette")
    if (status, out, err.splitlines()) != (1, b"", [line]):
        problems.append(f"--palette with an unreadable store: status {status}, {out!r}, {err!r}; "
                        f"expected 1 and {line!r}")
    if os.listdir(store_folder(session)) != ["colours.txt"]:
        problems.append(f"reading it changed the folder: {os.listdir(store_folder(session))}")
    return problems


def said(check):
    """A wait that ran out fails its check with what it waited for, not a
    traceback."""
    def run():
        try:
            return check()
        except AssertionError as error:
            return [str(error)]
    return run


def main(session, _args):
    checks = [("copies and pastes kept, a recent colour chosen", lambda: recent(session)),
              ("the command line's colour kept", lambda: opened_with(session))]
    checks += [(f"the palette through .{ext}", lambda e=ext, r=reader: round_trip(session, e, r))
               for ext, reader in FORMATS]
    checks += [("a bad file imports nothing", lambda: bad_file(session)),
               ("a full palette adds nothing, and says so", lambda: palette_full(session)),
               ("the entries enabled as the lists are", lambda: entries_enabled(session)),
               ("an unreadable store kept aside and said", lambda: unreadable(session)),
               ("a store that cannot be written", lambda: unwritable(session)),
               ("--recent and --palette with no store and an unreadable one", lambda: listing_unread(session))]
    return run_checks([(name, said(check)) for name, check in checks])


if __name__ == "__main__":
    sys.exit(run_main(__doc__, main))
