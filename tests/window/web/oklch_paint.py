"""The page's oklch() copies painted back by the browser itself: for a
spread sample of colours, the copy the page writes is drawn on a canvas and
each pixel read back must be the colour copied. Chromium paints oklch() in
single precision, so this holds only where the copy was chosen for it.

With --colorjs, colorjs.io (by CSS Color 4's editors, reading in double
precision with the current Oklab matrices) reads the same copies in the
same page instead; without its file (scripts/test installs it) the test is
skipped, with exit status 77.

Usage: oklch_paint.py --page varnel.html [--colours N] [--colorjs color.global.js]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cases"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from behaviour_table import run_checks  # noqa: E402
from page import Page  # noqa: E402

BATCH = 16384  # colours a call: each answer comes well within the browser's bound
# Where Chromium's floats stray by most of a step (a small channel beside two
# large ones) and the copy has to aim inside the colour's cell.
HARD = [0x0AF719, 0x02FC76, 0x04FBBF, 0x0BF7FE, 0x0AFE3E, 0x07F0F6, 0x05FE76, 0x01F76E,
        # and where the superseded Oklab matrices gave copies one off in
        # readers with the current ones
        0x00F326, 0x010FD3, 0x01879B]

# Colour i of the sample: an odd multiplier spreads the numbers over the
# whole cube; the hard ones come first.
PAINT = """(([first, count, hard]) => {
    const canvas = document.createElement("canvas");
    canvas.width = 256;
    canvas.height = Math.ceil(count / 256);
    const context = canvas.getContext("2d", { willReadFrequently: true });
    const colours = [];
    for (let i = first; i < first + count; ++i)
        colours.push(i < hard.length ? hard[i] : (Math.imul(i, 2654435761) >>> 0) & 0xFFFFFF);
    const copies = colours.map((n) => varnelForm.module.formatColour('oklch', n >> 16 & 255, n >> 8 & 255, n & 255));
    copies.forEach((copy, i) => {
        context.fillStyle = "#000";
        context.fillStyle = copy;
        context.fillRect(i % 256, Math.floor(i / 256), 1, 1);
    });
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    const wrong = [];
    colours.forEach((n, i) => {
        const painted = (pixels[4 * i] << 16) | (pixels[4 * i + 1] << 8) | pixels[4 * i + 2];
        if (painted !== n || pixels[4 * i + 3] !== 255)
            wrong.push([n, copies[i], painted]);
    });
    return { painted: colours.length, wrong: wrong.length, first: wrong.slice(0, 10) };
})"""

# The same copies read by colorjs.io: into sRGB, its gamut mapping, each
# channel rounded as CSS serialises.
COLORJS = """(([first, count, hard]) => {
    const wrong = [];
    for (let i = first; i < first + count; ++i) {
        const n = i < hard.length ? hard[i] : (Math.imul(i, 2654435761) >>> 0) & 0xFFFFFF;
        const copy = varnelForm.module.formatColour('oklch', n >> 16 & 255, n >> 8 & 255, n & 255);
        const [r, g, b] = new ColorJs(copy).to("srgb").toGamut().coords
            .map((v) => Math.round(Math.min(1, Math.max(0, v)) * 255));
        const read = (r << 16) | (g << 8) | b;
        if (read !== n)
            wrong.push([n, copy, read]);
    }
    return { painted: count, wrong: wrong.length, first: wrong.slice(0, 10) };
})"""
SKIPPED = 77


def hex_code(n):
    return f"#{n:06X}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--colours", type=int, default=131072)
    parser.add_argument("--colorjs")
    args = parser.parse_args()
    if args.colorjs and not os.path.exists(args.colorjs):
        print(f"skipped: no colorjs.io at {args.colorjs} (scripts/test installs it)")
        return SKIPPED
    page = Page(args.page)

    def paints_back():
        page.open()
        judge = PAINT
        if args.colorjs:
            with open(args.colorjs, encoding="utf-8") as file:
                page.evaluate(f"window.ColorJs = (() => {{ {file.read()}\n; return Color; }})(); true")
            judge = COLORJS
        problems, painted = [], 0
        for first in range(0, args.colours, BATCH):
            count = min(BATCH, args.colours - first)
            result = page.evaluate(f"{judge}([{first}, {count}, {HARD}])")
            painted += result["painted"]
            if result["wrong"]:
                problems.append(f"{result['wrong']} of colours {first} to {first + count - 1} come out otherwise, "
                                "among them " + ", ".join(f"{hex_code(n)} copied as {copy} gives {hex_code(p)}"
                                                         for n, copy, p in result["first"]))
        if painted != args.colours:
            problems.append(f"painted {painted} colours, not {args.colours}")
        return problems

    try:
        judge = "colorjs.io reads" if args.colorjs else "the browser's canvas paints"
        failed = run_checks([(f"{judge} the oklch() copies of {args.colours} colours back as each colour", paints_back)])
    finally:
        page.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
