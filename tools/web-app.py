#!/usr/bin/env python3
"""Makes the installable page, a folder beside the single one: the built page
as index.html, with a link to its web app manifest and the registration of
its service worker added; the manifest, with the design's brand colours,
the program's icon at the sizes browsers ask for and the program's own
screenshots; and the service worker, which keeps the page for use without
the network under a cache named from the build's content.

Usage: web-app.py --page varnel.html --design design.json --icon icon.xpm
                  --metainfo ID.metainfo.xml.in --screenshots FOLDER
                  --worker sw.js --register register.js --out FOLDER

The single page is left as it is: everything the installed page needs
beyond it is in this folder only.
"""
import argparse
import hashlib
import html
import importlib.util
import json
import os
import sys
import xml.etree.ElementTree as ElementTree

MADE_BY = "Made by tools/web-app.py at build time from the built page, the design and window/web/app/"
HERE = os.path.dirname(os.path.abspath(__file__))
# Icons of the manifest: (file, size, whole factor of the icon's own pixels,
# purpose). A maskable icon is cut to a circle or another shape by the
# system: the picture keeps inside its middle 80%, on the window's black.
ICONS = [("icon-192.png", 192, 6, "any"), ("icon-512.png", 512, 16, "any"),
         ("icon-maskable-512.png", 512, 8, "maskable")]
# Browsers show screenshots of at least 320 pixels a side; smaller ones are
# enlarged by a whole factor, each pixel a square, as the page shows the
# window.
SCREENSHOT_SIDE = 320

sys.path.insert(0, HERE)
import pngfile  # noqa: E402


def load(name, file):
    found = importlib.util.spec_from_file_location(name, os.path.join(HERE, file))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def hex_colour(colour):
    return "#" + "".join(f"{c:02x}" for c in colour)


def read_png(path):
    """(width, height, rows of (r, g, b, a)) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as file:
        data = file.read()
    try:
        return pngfile.decode(data, alpha=True)
    except ValueError as error:
        sys.exit(f"{path}: {error}")


def enlarge(rows, factor):
    return [[pixel for pixel in row for _ in range(factor)] for row in rows for _ in range(factor)]


def screenshots(metainfo, folder):
    """[(file name, caption)] of the metainfo's screenshots, in its order:
    the pictures scripts/screenshot makes, captioned as a software centre
    shows them."""
    out = []
    for shot in ElementTree.parse(metainfo).getroot().iter("screenshot"):
        name = shot.findtext("image").rsplit("/", 1)[-1]
        if not os.path.isfile(os.path.join(folder, name)):
            sys.exit(f"{metainfo} names {name}, which is not in {folder}")
        out.append((name, shot.findtext("caption")))
    if not out:
        sys.exit(f"{metainfo} names no screenshot")
    return out


def add_to_head(page, addition):
    if page.count("</head>") != 1:
        sys.exit("the built page has no single </head> to add the manifest's link to")
    return page.replace("</head>", addition + "\n</head>")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("page", "design", "icon", "metainfo", "screenshots", "worker", "register", "out"):
        parser.add_argument(f"--{option}", required=True)
    args = parser.parse_args()
    with open(args.design, encoding="utf-8") as file:
        design = json.load(file)
    scale_icon = load("scale_icon", "scale-icon.py")
    import xpm
    os.makedirs(os.path.join(args.out, "screenshots"), exist_ok=True)
    kept = {}

    def write(name, data, keep=True):
        with open(os.path.join(args.out, name), "wb") as file:
            file.write(data)
        if keep:
            kept["./" if name == "index.html" else name] = hashlib.sha256(data).hexdigest()

    width, height, icon = xpm.read_xpm(args.icon)
    ground = tuple(design["window_background"]) + (255,)
    icons = []
    for name, size, factor, purpose in ICONS:
        picture = enlarge(icon, factor)
        margin = (size - width * factor) // 2
        if margin < 0 or size - width * factor != 2 * margin or width != height:
            sys.exit(f"{args.icon}: {width}x{height} does not fill {size} pixels by {factor}")
        if purpose == "maskable":
            # The icon's transparent ground filled, so no shape cut from it
            # shows what lies under.
            picture = [[pixel if pixel[3] else ground for pixel in row] for row in picture]
        blank = [ground if purpose == "maskable" else (0, 0, 0, 0)] * size
        rows = [blank] * margin + [blank[:margin] + row + blank[:margin] for row in picture] + [blank] * margin
        scale_icon.write_png(os.path.join(args.out, name), rows)
        with open(os.path.join(args.out, name), "rb") as file:
            write(name, file.read())
        icons.append({"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": purpose})

    shots = []
    for name, caption in screenshots(args.metainfo, args.screenshots):
        shot_width, shot_height, rows = read_png(os.path.join(args.screenshots, name))
        factor = -(-SCREENSHOT_SIDE // min(shot_width, shot_height))
        scale_icon.write_png(os.path.join(args.out, "screenshots", name), enlarge(rows, factor))
        shot = {"src": f"screenshots/{name}", "sizes": f"{shot_width * factor}x{shot_height * factor}",
                "type": "image/png", "label": caption}
        if shot_width > shot_height:
            shot["form_factor"] = "wide"
        shots.append(shot)

    manifest = {
        # No "id": it is then the start address, the app folder where it is
        # published; "./" would resolve to the host's root.
        "name": design["title"], "short_name": design["title"], "start_url": "./", "scope": "./",
        "display": "standalone", "theme_color": hex_colour(design["label_background"]),
        "background_color": hex_colour(design["window_background"]), "icons": icons, "screenshots": shots,
    }
    write("manifest.webmanifest", (json.dumps(manifest, ensure_ascii=False, indent=1) + "\n").encode("utf-8"))

    with open(args.page, encoding="utf-8") as file:
        page = file.read()
    with open(args.register, encoding="utf-8") as file:
        register = file.read()
    head = "\n".join([
        '<link rel="manifest" href="manifest.webmanifest">',
        f'<meta name="theme-color" content="{html.escape(manifest["theme_color"])}">',
        '<link rel="apple-touch-icon" href="icon-192.png">',
        f"<script>\n{register}</script>",
    ])
    write("index.html", add_to_head(page, head).encode("utf-8"))

    # The cache's name changes with any byte of what it keeps.
    content = hashlib.sha256(json.dumps(kept, sort_keys=True).encode("ascii")).hexdigest()[:16]
    with open(args.worker, encoding="utf-8") as file:
        worker = file.read()
    for mark, value in (('/*@CACHE@*/ ""', json.dumps(f"varnel-app-{content}")),
                        ("/*@FILES@*/ {}", json.dumps(kept, sort_keys=True))):
        if worker.count(mark) != 1:
            sys.exit(f"{args.worker}: no single {mark}")
        worker = worker.replace(mark, value)
    write("sw.js", f"// {MADE_BY}\n{worker}".encode("utf-8"), keep=False)


if __name__ == "__main__":
    main()
