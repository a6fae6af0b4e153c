#!/usr/bin/env python3
"""Writes an XPM picture as a PNG enlarged by a whole factor.

Every source pixel becomes a square block of pixels, so the hand-drawn
one-pixel strokes stay sharp at the icon theme's larger sizes instead of
being smeared by a smoothing filter. Standard library only: the build
needs nothing beyond python3 for its icons.

    scale-icon.py INPUT.xpm SIZE OUTPUT.png
"""

import struct
import sys
import zlib

from xpm import read_xpm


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
