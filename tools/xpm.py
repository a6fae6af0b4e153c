"""Reads the program's icon, drawn once as XPM, for the tools that make the
other icon formats from it at build time."""
import re
import sys


def read_xpm(path):
    """Returns (width, height, rows of (r, g, b, a) tuples)."""
    with open(path, encoding="ascii") as f:
        # The strings of the C array; comments hold no double quotes here.
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', f.read())
    width, height, ncolours, cpp = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for entry in strings[1 : 1 + ncolours]:
        key, words = entry[:cpp], entry[cpp:].split()
        colour = words[words.index("c") + 1]
        if colour.lower() == "none":
            palette[key] = (0, 0, 0, 0)
        elif re.fullmatch(r"#[0-9A-Fa-f]{6}", colour):
            palette[key] = tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5)) + (255,)
        else:
            sys.exit(f"{path}: colour {colour!r} is not #RRGGBB or None")
    rows = []
    for line in strings[1 + ncolours : 1 + ncolours + height]:
        if len(line) != width * cpp:
            sys.exit(f"{path}: a row is {len(line)} characters, not {width * cpp}")
        rows.append([palette[line[i : i + cpp]] for i in range(0, len(line), cpp)])
    if len(rows) != height:
        sys.exit(f"{path}: {len(rows)} rows, not {height}")
    return width, height, rows
