#!/usr/bin/env python3
"""Long and multi-line texts into varnel.exe's boxes under Wine.

Ctrl+V in Text2 (Ctrl and V reset the box first, so the paste lands in
front of its "0") of a text put on X's CLIPBOARD with xclip, which Wine
hands to the program. A megabyte of digits must leave the value's own
digits at once, a text of two lines its first line only; each window must
close when asked. The only clock is the harness's ordinary time-out for a
state to show: the edit control's own insertion of a megabyte took minutes
under Wine, far past it.

Another program's EM_SETSEL and EM_REPLACESEL (sent by varnel_probe) into
Text1 follow the same rule as a paste.
"""
import subprocess
import sys

from winesession import TIMEOUT, hex_text, probe_act, run_checks, run_main, wait_for

MIB = 1 << 20

# name, clipboard text, Text2 afterwards
CASES = [
    ("1 MiB of zeros then 7", "0" * MIB + "7", "70"),
    ("1 MiB of nines", "9" * MIB, "255"),
    ("1 MiB of zeros", "0" * MIB, "0"),
    ("two lines", "12\n34", "120"),
    ("two lines, CR LF", "3\r\n45", "30"),
    ("a short line, then 1 MiB", "5\n" + "x" * MIB, "50"),
]

# name, the selection EM_SETSEL makes in Text1 (None: the insertion point at
# the start, where a fresh window has it), the text EM_REPLACESEL puts over
# it, Text1 afterwards.
REPLACEMENTS = [
    ("EM_REPLACESEL of two lines, CR LF, over the whole text", (0, -1), "12\r\n34", "12"),
    ("EM_REPLACESEL of two lines at the insertion point", None, "5\n9", "50"),
    ("EM_REPLACESEL of a line break first empties the box", (0, -1), "\r\n7", "0"),
    ("EM_REPLACESEL of thousands of zeros, then 7", (0, -1), "0" * 5000 + "7", "7"),
]


def set_clipboard(session, text):
    # xclip stays up to serve the selection; it is ended by its pid.
    xclip = subprocess.Popen(["xclip", "-selection", "clipboard", "-loops", "0", "-quiet"],
                             stdin=subprocess.PIPE, env=session.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    xclip.stdin.write(text.encode("utf-8"))
    xclip.stdin.close()
    session.processes.append(xclip)
    # Read back as bytes: a text read would turn CR LF into LF.
    def served():
        out = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=session.env,
                             capture_output=True, timeout=TIMEOUT).stdout
        return True if out == text.encode("utf-8") else None

    wait_for("the clipboard", served)
    return xclip


def run_case(session, text, shown):
    xclip = set_clipboard(session, text)
    window = session.launch()
    try:
        window.keys(["Tab", "ctrl+v"])
        expected = (("0", shown, "0"), "00%02X00" % int(shown))
        try:
            # A megabyte through X's clipboard into Wine takes seconds more
            # on a loaded machine.
            wait_for("the pasted text", lambda: True if window.texts() == expected else None, timeout=3 * TIMEOUT)
        except AssertionError:
            found = window.texts()
            return [f"texts {tuple(t[:20] for t in found[0])} label {found[1]!r}, expected {expected}"]
        return []
    finally:
        window.close()
        xclip.terminate()
        xclip.wait(timeout=TIMEOUT)
        session.processes.remove(xclip)


def run_replacement(session, selection, text, shown):
    window = session.launch()
    try:
        if selection:
            probe_act(session, "select", "Text1", *(str(v) for v in selection))
        probe_act(session, "replace", "Text1", hex_text(text))
        expected = ((shown, "0", "0"), "%02X0000" % int(shown))
        found = window.texts()
        if found != expected:
            return [f"texts {tuple(t[:20] for t in found[0])} label {found[1]!r}, expected {expected}"]
        return []
    finally:
        window.close()


def main(session, _args):
    failures = run_checks((name, lambda text=text, shown=shown: run_case(session, text, shown))
                          for name, text, shown in CASES)
    return failures + run_checks(
        (name, lambda sel=selection, text=text, shown=shown: run_replacement(session, sel, text, shown))
        for name, selection, text, shown in REPLACEMENTS)


if __name__ == "__main__":
    sys.exit(run_main(__doc__, main))
