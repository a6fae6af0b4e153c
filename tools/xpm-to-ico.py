#!/usr/bin/env python3
"""Converts the program's XPM icon into a 16-colour Windows .ico.

Usage: xpm-to-ico.py ICON.xpm OUT.ico

The icon is drawn once, as XPM; the executable's icon resource is made from
it at build time so the two never drift apart. Colour "None" becomes
transparent through the AND mask.
"""
import struct
import sys

from xpm import read_xpm


def write_ico(path, width, height, pixels):
    palette = [(0, 0, 0)]  # index 0 also fills the transparent pixels
    index = {}
    for row in pixels:
        for value in row:
            if value[3] and value not in index:
                colour = value[:3]
                if colour not in palette:
                    palette.append(colour)
                index[value] = palette.index(colour)
    if len(palette) > 16:
        sys.exit("the icon has more than 16 colours")
    palette += [(0, 0, 0)] * (16 - len(palette))

    def padded(row):
        return row + b"\0" * (-len(row) % 4)

    xor, mask = b"", b""
    for row in reversed(pixels):  # bitmaps are stored bottom-up
        nibbles = [index[v] if v[3] else 0 for v in row]
        nibbles += [0] * (len(nibbles) % 2)
        xor += padded(bytes(nibbles[i] << 4 | nibbles[i + 1] for i in range(0, len(nibbles), 2)))
        bits = "".join("0" if v[3] else "1" for v in row)
        bits += "0" * (-len(bits) % 8)
        mask += padded(bytes(int(bits[i : i + 8], 2) for i in range(0, len(bits), 8)))

    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = header + b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette) + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4, len(image), 6 + 16)
    with open(path, "wb") as out:
        out.write(directory + entry + image)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    write_ico(sys.argv[2], *read_xpm(sys.argv[1]))
