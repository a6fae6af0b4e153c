#!/usr/bin/env python3
"""Long and multi-line texts into varnel.exe's boxes under Wine.

Ctrl+V in Text2 (Ctrl and V reset the box first, so the paste lands in
front of its "0") of a text another program (varnel_probe) put on the
clipboard. A megabyte of digits must leave the value's own digits at once,
a text of two lines its first line only; each window must close when
asked. The only clock is the harness's ordinary time-out for a state to
show: the edit control's own insertion of a megabyte took minutes under
Wine, far past it. The text does not come through X's CLIPBOARD: Wine
gives up on a selection that takes it more than half a second to read, and
a megabyte from xclip on a busy machine can, which left the box as it was.
Short pastes through X are tested with the menu's Paste Colour.

Another program's EM_SETSEL and EM_REPLACESEL, and its WM_SETTEXT (sent
by varnel_probe), into Text1 follow the same rule as a paste, whatever the
text's size: Wine copies a text sent from another process onto the
receiving thread's stack, and a window that could not hold it there ended
at 2^20 characters.
"""
import subprocess
import sys
from typing import NamedTuple

from winesession import TIMEOUT, design, hex_text, probe_act, run_checks, run_main, wait_for

MIB = 1 << 20

class Repeated(NamedTuple):
    """A text that is `unit` `times` over, between `head` and `tail`, built
    by varnel_probe itself: megabytes cross no command line."""
    unit: str
    times: int
    head: str = ""
    tail: str = ""


# name, clipboard text, Text2 afterwards
CASES = [
    ("1 MiB of zeros then 7", Repeated("0", MIB, tail="7"), "70"),
    ("1 MiB of nines", Repeated("9", MIB), "255"),
    ("1 MiB of zeros", Repeated("0", MIB), "0"),
    ("two lines", Repeated("12\n34", 1), "120"),
    ("two lines, CR LF", Repeated("3\r\n45", 1), "30"),
    ("a short line, then 1 MiB", Repeated("x", MIB, head="5\n"), "50"),
]


# name, the message ("replace": EM_REPLACESEL, "write": WM_SETTEXT), the
# selection EM_SETSEL makes in Text1 first (None: the insertion point at the
# start, where a fresh window has it), the text the message carries, Text1
# afterwards.
MESSAGES = [
    ("EM_REPLACESEL of two lines, CR LF, over the whole text", "replace", (0, -1), "12\r\n34", "12"),
    ("EM_REPLACESEL of two lines at the insertion point", "replace", None, "5\n9", "50"),
    ("EM_REPLACESEL of a line break first empties the box", "replace", (0, -1), "\r\n7", "0"),
    ("EM_REPLACESEL of thousands of zeros, then 7", "replace", (0, -1), "0" * 5000 + "7", "7"),
    # Wine copies a sent text onto the window thread's stack: 1,000,000
    # characters fit the linker's default 2 MiB, 2^20 do not.
    ("EM_REPLACESEL of 2^20 nines over the whole text", "replace", (0, -1), Repeated("9", MIB), "255"),
    ("EM_REPLACESEL of 16 Mi nines at the insertion point", "replace", None, Repeated("9", 16 * MIB), "255"),
    ("WM_SETTEXT of 2^20 nines", "write", None, Repeated("9", MIB), "255"),
    ("WM_SETTEXT of 16 Mi nines", "write", None, Repeated("9", 16 * MIB), "255"),
]


def run_case(session, text, shown):
    window = session.launch()
    try:
        probe_act(session, "clip", hex_text(text.head), hex_text(text.unit), str(text.times), hex_text(text.tail))
        # Tab first, until the focus has moved: on a loaded machine a key
        # sent while Wine is still giving the window the keyboard is lost.
        second = design().box_names[1]
        for _ in range(3):
            window.keys(["Tab"])
            try:
                wait_for(f"the focus in {second}", lambda: (session.probe() or {}).get("focus") == second)
                break
            except AssertionError:
                pass
        else:
            return [f"three Tabs did not move the focus to {second}"]
        window.keys(["ctrl+v"])
        expected = (("0", shown, "0"), "00%02X00" % int(shown))
        try:
            # A megabyte into the edit control takes seconds more on a
            # loaded machine.
            wait_for("the pasted text", lambda: True if window.texts() == expected else None, timeout=3 * TIMEOUT)
        except AssertionError:
            found = window.texts()
            return [f"texts {tuple(t[:20] for t in found[0])} label {found[1]!r}, expected {expected}"]
        return []
    finally:
        window.close()


def run_message(session, message, selection, text, shown):
    window = session.launch()
    try:
        if selection:
            probe_act(session, "select", "Text1", *(str(v) for v in selection))
        if isinstance(text, Repeated):
            probe_act(session, message, "Text1", hex_text(text.unit), str(text.times))
        else:
            probe_act(session, message, "Text1", hex_text(text))
        expected = ((shown, "0", "0"), "%02X0000" % int(shown))
        # The probe returns once the window has handled the message, or
        # once its process has gone.
        state = session.probe()
        names = design().box_names
        if not state or not all(name in state for name in (design().label_name, *names)):
            try:
                status = window.process.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                return [f"the window is gone and its process still runs, expected {expected}"]
            return [f"the program ended with status {status}, expected {expected}"]
        found = tuple(state[name][0] for name in names), state[design().label_name][0]
        if found != expected:
            return [f"texts {tuple(t[:20] for t in found[0])} label {found[1]!r}, expected {expected}"]
        return []
    finally:
        window.close()


def main(session, _args):
    failures = run_checks((name, lambda text=text, shown=shown: run_case(session, text, shown))
                          for name, text, shown in CASES)
    return failures + run_checks(
        (name, lambda m=message, sel=selection, text=text, shown=shown: run_message(session, m, sel, text, shown))
        for name, message, selection, text, shown in MESSAGES)


if __name__ == "__main__":
    sys.exit(run_main(__doc__, main))
