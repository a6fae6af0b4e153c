"""The pixels of an 8-bit RGB or RGBA PNG without interlacing: what
scripts/screenshot writes and what the browser's screenshots are. Read
without the imaging libraries, which the build machine need not have."""
import struct
import zlib


def decode(data, alpha):
    """(width, height, rows of pixels): each (r, g, b, a) with `alpha`
    (255 where the picture has none), else (r, g, b). ValueError where the
    data is no such PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        body = data[at + 8 : at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    if not header or header[2] != 8 or header[3] not in (2, 6) or header[6] != 0:
        raise ValueError(f"not an 8-bit RGB or RGBA PNG without interlacing (header {header})")
    width, height = header[0], header[1]
    step = 3 if header[3] == 2 else 4
    stride = width * step
    raw = zlib.decompress(idat)
    rows, previous = [], bytes(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[i] = (line[i] + near[2]) & 255
            elif kind != 0:
                raise ValueError(f"PNG filter {kind}")
        if not alpha:
            rows.append([tuple(line[x : x + 3]) for x in range(0, stride, step)])
        elif step == 4:
            rows.append([tuple(line[x : x + 4]) for x in range(0, stride, step)])
        else:
            rows.append([tuple(line[x : x + 3]) + (255,) for x in range(0, stride, step)])
        previous = line
    return width, height, rows
