"""Reads the real window through AT-SPI as a screen reader would, and writes
a box's text through the EditableText interface: the rules must apply to it
and the label's name must follow. The program runs on an X server and
session of the test's own. Usage: at_spi_test.py VARNEL_BINARY DESIGN_JSON"""

import sys
import time

from atspi_tree import Design, descendants, find_application, program_window, text_of

PID = program_window(sys.argv[1], Design(sys.argv[2])).process.pid
import pyatspi  # noqa: E402  (a client of the test's own accessibility bus)

failures = []


def check(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: {actual!r}, expected {expected!r}")


def poll(read, expected, tries=100):
    """What read() gives once it gives `expected`, or its last answer: the
    window answers over D-Bus, so a change can take a moment to show."""
    value = read()
    for _ in range(tries):
        if value == expected:
            break
        time.sleep(0.05)
        value = read()
    return value


app = find_application(PID)
nodes = list(descendants(app))
boxes = {n.name: n for n in nodes if n.name in ("Red", "Green", "Blue")}
labels = [n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL]

check("box names", sorted(boxes), ["Blue", "Green", "Red"])
check("labels", len(labels), 1)
if failures:
    sys.exit("\n".join(failures))
label = labels[0]
check("label name at open", label.name, "000000")
check("label description", label.description,
      "Colour code, named black in CSS. Contrast 21.00:1 with white, 1.00:1 with black")
for name, box in boxes.items():
    check(f"{name} text at open", text_of(box), "0")
    if "0 to 255" not in box.description:
        failures.append(f"{name} description {box.description!r} does not say 0 to 255")

# Each row writes one box; the code collects the rows before it.
rows = [
    ("Red", "300", "255", "FF0000"),
    ("Green", "1a", "0", "FF0000"),
    ("Blue", "128", "128", "FF0080"),
    ("Green", "0128", "0128", "FF8080"),
    ("Red", "", "0", "008080"),
]
for name, written, shown, code in rows:
    box = boxes[name]
    if not box.queryEditableText().setTextContents(written):
        failures.append(f"{name}: writing {written!r} was refused")
        continue
    check(f"{name} after writing {written!r}", poll(lambda: text_of(box), shown), shown)
    check(f"label name after writing {written!r} to {name}", poll(lambda: label.name, code), code)

if failures:
    sys.exit("\n".join(failures))
print(f"{len(rows)} writes, names, descriptions and texts as expected")
