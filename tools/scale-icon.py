#!/usr/bin/env python3
"""Writes an XPM picture as a PNG enlarged by a whole factor.

Every source pixel becomes a square block of pixels, so the hand-drawn
one-pixel strokes stay sharp at the icon theme's larger sizes instead of
being smeared by a smoothing filter. Standard library only: the build
needs nothing beyond python3 for its icons.

    scale-icon.py INPUT.xpm SIZE OUTPUT.png
"""

import re
import struct
import sys
import zlib


def read_xpm(path):
    """Returns (width, height, rows of (r, g, b, a) tuples)."""
    with open(path, encoding="ascii") as f:
        # The strings of the C array; comments hold no double quotes here.
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', f.read())
    width, height, ncolours, cpp = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for entry in strings[1 : 1 + ncolours]:
        key, spec = entry[:cpp], entry[cpp:].split()
        colour = spec[spec.index("c") + 1]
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


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    # Filter type 0 on every row; zlib does the work.
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(png_chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(png_chunk(b"IEND", b""))


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    source, size, target = argv[1], int(argv[2]), argv[3]
    width, height, rows = read_xpm(source)
    if width != height or size % width:
        sys.exit(f"{source}: {width}x{height} does not scale to {size}x{size} by whole pixels")
    factor = size // width
    scaled = [[pixel for pixel in row for _ in range(factor)] for row in rows for _ in range(factor)]
    write_png(target, scaled)


if __name__ == "__main__":
    main(sys.argv)
