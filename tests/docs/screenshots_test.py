"""One run of tools/screenshot.py, the maker of the pictures the README and
the metainfo show, on the built program: every picture the metainfo names
is made, the window's at the design's client size and the other two with
more around it (the menu, the magnifier and the picture it is over).

    screenshots_test.py --program VARNEL --design design.json --metainfo METAINFO --source DIR
"""
import argparse
import json
import os
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

TIMEOUT = 180  # seconds for the whole run, which bounds each of its own waits too


def png_size(path):
    with open(path, "rb") as file:
        head = file.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for name in ("program", "design", "metainfo", "source"):
        parser.add_argument(f"--{name}", required=True)
    args = parser.parse_args()
    with open(args.design, encoding="utf-8") as file:
        client = tuple(json.load(file)["client"])
    names = [image.text.rsplit("/", 1)[-1] for image in ElementTree.parse(args.metainfo).getroot().iter("image")]
    failures = []
    with tempfile.TemporaryDirectory(prefix="varnel-screenshots-") as out:
        try:
            answer = subprocess.run([sys.executable, os.path.join(args.source, "tools", "screenshot.py"),
                                     "--program", args.program, "--design", args.design, "--out", out],
                                    capture_output=True, text=True, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            sys.exit(f"screenshot.py did not finish within {TIMEOUT} s")
        if answer.returncode != 0:
            sys.exit(f"screenshot.py failed with {answer.returncode}:\n{answer.stdout}{answer.stderr}")
        made = sorted(os.listdir(out))
        if made != sorted(names):
            failures.append(f"made {made}, the metainfo names {names}")
        for name in names:
            path = os.path.join(out, name)
            size = png_size(path) if os.path.exists(path) else None
            if name == "window.png":
                if size != client:
                    failures.append(f"{name} is {size}, expected the window's {client}")
            elif size is None or size[0] <= client[0] or size[1] <= client[1]:
                failures.append(f"{name} is {size}, expected more than the window's {client}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
