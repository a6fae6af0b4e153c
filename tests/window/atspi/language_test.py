"""The real program under the user's language, as a screen reader hears it:
the boxes' names and descriptions over AT-SPI, on an X server and session of
the test's own. Qt reads LANG itself, so the locale need not be generated on
the machine.
Usage: language_test.py VARNEL_BINARY DESIGN_JSON LANG NAME1 NAME2 NAME3 DESCRIPTION"""

import sys
import time

from atspi_tree import Design, descendants, find_application, program_window

program, design, language, *expected, description = sys.argv[1:]
window = program_window(program, Design(design), LANG=language, LC_ALL="", LANGUAGE="")
import pyatspi  # noqa: E402  (a client of the test's own accessibility bus)

app = find_application(window.process.pid)


def entries():
    return [n for n in descendants(app) if n.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)]


for _ in range(100):
    boxes = entries()
    if len(boxes) == 3:
        break
    time.sleep(0.05)
boxes.sort(key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
names = [b.name for b in boxes]
descriptions = sorted({b.description for b in boxes})
if names != expected or descriptions != [description]:
    sys.exit(f"names {names}, descriptions {descriptions}; expected {expected}, [{description!r}]")
print(f"PASS names {names} and description {description!r}")
