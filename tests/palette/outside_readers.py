"""Varnel's palette files against readers and writers that are not ours:
each palette Varnel writes is read back by the outside reader as the same
colours, and each file the outside writer makes is read by Varnel as the
colours it was given.

  gpl  a reader and a writer written here from GIMP's description of its
       palette format (the header line, "Name:" and "Columns:", comments,
       then rows of red, green and blue, 0 to 255, and an optional name)
  ase  ase-utils (decode and encode; RGB entries, 32-bit floats, read times
       255 and rounded)
  css  Chromium's own CSS parser: the custom properties of the file, each
       resolved as a colour by getComputedStyle; and a sheet built through
       the CSSOM and written out by Chromium
  txt  colorjs.io, each line parsed as a colour; and each colour written by
       it as hex, rgb() and hsl()

ase and txt are skipped, with exit status 77, where build/judge lacks their
package (scripts/test installs it).

Usage: outside_readers.py --driver palette_file_driver --format gpl|ase|css|txt [--judges build/judge/node_modules]
"""
import argparse
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "cases"))
from behaviour_table import run_checks  # noqa: E402

SKIPPED = 77
TIMEOUT = 60  # seconds for one run of the driver or of node; never a measure of speed


class Failure(Exception):
    """What a check reports as its problem, without a traceback."""


def checked(name, check):
    def run():
        try:
            return check()
        except Failure as failure:
            return [str(failure)]
    return name, run


def spread(count):
    # Every channel value in each channel over 256 colours, no colour twice.
    return [(i % 256, (7 * i + 3 + i // 256) % 256, (255 - 11 * i) % 256) for i in range(count)]


NAME = "Müller’s mock-up ✓"
PALETTES = [
    ("a few colours, named and not", [(255, 0, 0), (51, 102, 153), (255, 128, 0), (102, 51, 153), (128, 128, 128)]),
    ("black and white", [(0, 0, 0), (255, 255, 255)]),
    ("one colour", [(127, 127, 128)]),
    ("300 colours", spread(300)),
]


def code(colour):
    return "%02X%02X%02X" % tuple(colour)


def run(command, stdin=b""):
    try:
        done = subprocess.run(command, input=stdin, capture_output=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure(f"{os.path.basename(command[0])} gave no answer in {TIMEOUT} s") from None
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace").strip()


class Varnel:
    def __init__(self, driver, extension):
        self.driver = driver
        self.extension = extension

    def write(self, colours, name=NAME):
        status, out, err = run([self.driver, "write", self.extension, name],
                               "".join(code(c) + "\n" for c in colours).encode())
        if status != 0:
            raise Failure(f"Varnel wrote no file: {err}")
        return out

    def read(self, data):
        """The colours Varnel reads from the file, or its error."""
        status, out, err = run([self.driver, "read", self.extension], data)
        if status != 0:
            return None, err
        return [tuple(int(line[i:i + 2], 16) for i in (0, 2, 4)) for line in out.decode().split()], None


def differences(what, got, wanted):
    """Where two lists of colours part, in a few words."""
    if got == wanted:
        return []
    if len(got) != len(wanted):
        return [f"{what}: {len(got)} colours, not {len(wanted)}"]
    wrong = [f"{i + 1}: {code(g)} for {code(w)}" for i, (g, w) in enumerate(zip(got, wanted)) if g != w]
    return [f"{what}: {len(wrong)} colours differ, " + ", ".join(wrong[:5])]


def read_by_varnel(varnel, data, wanted, what):
    colours, error = varnel.read(data)
    if error is not None:
        return [f"Varnel does not read {what}: {error}"]
    return differences(f"Varnel reads {what}", colours, wanted)


def eight_bit(shares):
    # The nearest 8-bit value, halves up, as a browser rounds.
    return tuple(int(math.floor(v * 255 + 0.5)) for v in shares)


# ---- GIMP's palette, from its published format ----

def gimp_read(data):
    """(name, colours) of a GIMP palette, or fails with the line at fault."""
    lines = data.decode("utf-8").split("\n")
    if lines[-1] == "":
        lines.pop()
    if not lines or lines[0].rstrip("\r") != "GIMP Palette":
        raise Failure("GIMP's format: line 1 is not \"GIMP Palette\"")
    name, colours = None, []
    for number, line in enumerate(lines[1:], start=2):
        line = line.rstrip("\r")
        if line.startswith("Name:"):
            name = line[len("Name:"):].strip()
        elif line.startswith("Columns:") or line.startswith("#") or not line.strip():
            continue
        else:
            fields = line.split(None, 3)
            if len(fields) < 3 or not all(f.isdigit() and int(f) <= 255 for f in fields[:3]):
                raise Failure(f"GIMP's format: line {number} is no row: {line!r}")
            colours.append(tuple(int(f) for f in fields[:3]))
    return name, colours


def gimp_write(colours, name):
    """As GIMP saves a palette: numbers right-aligned in three columns, a tab
    before the colour's name; here every third row without a name."""
    rows = [f"{r:3d} {g:3d} {b:3d}" + ("" if i % 3 == 2 else f"\tSwatch {i + 1}")
            for i, (r, g, b) in enumerate(colours)]
    return ("GIMP Palette\n" f"Name: {name}\n" "Columns: 8\n" "#\n" + "".join(row + "\n" for row in rows)).encode()


def gpl_checks(varnel):
    checks = []
    for what, colours in PALETTES:
        def written(colours=colours):
            name, read = gimp_read(varnel.write(colours))
            problems = differences("GIMP's format reads", read, colours)
            if name != NAME:
                problems.append(f"the palette's name reads as {name!r}")
            return problems

        def read(colours=colours):
            return read_by_varnel(varnel, gimp_write(colours, "Mock-up"), colours, "a GIMP palette")
        checks += [checked(f"gpl, {what}: GIMP's format reads Varnel's file", written),
                   checked(f"gpl, {what}: Varnel reads a palette written as GIMP writes it", read)]
    return checks


# ---- ase-utils and colorjs.io, in node ----

class Node:
    def __init__(self, judges, folder):
        self.judges = judges
        self.folder = folder

    def __call__(self, command, data=None, colours=None):
        """Runs one command of judges.cjs on a file holding data, or on
        colours given on stdin; gives what it printed, or the file it wrote."""
        path = os.path.join(self.folder, "palette")
        if data is not None:
            with open(path, "wb") as file:
                file.write(data)
        stdin = json.dumps(colours).encode() if colours is not None else b""
        status, out, err = run(["node", os.path.join(HERE, "judges.cjs"), self.judges, command, path], stdin)
        if status != 0:
            raise Failure(f"{command} failed: {err}")
        if colours is None:
            return json.loads(out)
        with open(path, "rb") as file:
            return file.read()


def ase_checks(varnel, node):
    checks = []
    for what, colours in PALETTES:
        def written(colours=colours):
            read = node("ase-read", data=varnel.write(colours))
            problems = differences("ase-utils reads", [eight_bit(c) for c in read["colours"]], colours)
            if read["groups"] != [NAME]:
                problems.append(f"the palette's group reads as {read['groups']!r}")
            return problems

        def read(colours=colours):
            return read_by_varnel(varnel, node("ase-write", colours=colours), colours, "ase-utils' file")
        checks += [checked(f"ase, {what}: ase-utils reads Varnel's file", written),
                   checked(f"ase, {what}: Varnel reads ase-utils' file", read)]
    return checks


def txt_checks(varnel, node):
    checks = []
    for what, colours in PALETTES:
        def written(colours=colours):
            read = node("txt-read", data=varnel.write(colours))
            if None in read:
                return [f"colorjs.io reads no colour on line {read.index(None) + 1}"]
            return differences("colorjs.io reads", [eight_bit(c) for c in read], colours)

        def read(colours=colours):
            return read_by_varnel(varnel, node("txt-write", colours=colours), [c for c in colours for _ in range(3)],
                                  "colorjs.io's lines")
        checks += [checked(f"txt, {what}: colorjs.io reads each line of Varnel's file", written),
                   checked(f"txt, {what}: Varnel reads the lines colorjs.io writes", read)]
    return checks


# ---- Chromium's CSS parser ----

# Every custom property of the sheet, in order, resolved as a colour the way
# a page using it would: as the value of color.
CSS_READ = """((text) => {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(text);
    const probe = document.createElement("div");
    document.body.append(probe);
    const colours = [];
    const visit = (rules) => {
        for (const rule of rules) {
            if (rule.cssRules)
                visit(rule.cssRules);
            if (!rule.style)
                continue;
            for (const property of rule.style) {
                if (!property.startsWith("--"))
                    continue;
                probe.style.color = "rgb(1 2 3 / 0.5)";
                probe.style.color = rule.style.getPropertyValue(property);
                colours.push([property, getComputedStyle(probe).color]);
            }
        }
    };
    visit(sheet.cssRules);
    probe.remove();
    return colours;
})"""

# A sheet of custom properties built through the CSSOM, as Chromium writes
# it out, with the colour it computes for each value.
CSS_WRITE = """((values) => {
    const sheet = new CSSStyleSheet();
    sheet.insertRule(":root {}");
    sheet.insertRule("@media screen { .mock-up { color: black } }", 1);
    const probe = document.createElement("div");
    document.body.append(probe);
    const computed = values.map((value, i) => {
        sheet.cssRules[0].style.setProperty(`--swatch-${i + 1}`, value);
        probe.style.color = value;
        return getComputedStyle(probe).color;
    });
    probe.remove();
    return [Array.from(sheet.cssRules, (rule) => rule.cssText).join("\\n") + "\\n", computed];
})"""


def computed_colour(text):
    # getComputedStyle's colour of an opaque sRGB colour: "rgb(r, g, b)".
    if not text.startswith("rgb(") or "," not in text:
        return None
    return tuple(int(part) for part in text[4:-1].split(","))


def css_values(colours):
    # The ways a person writes an sRGB colour, in turn, and names where
    # some colours have them.
    names = {(255, 0, 0): "red", (102, 51, 153): "RebeccaPurple", (128, 128, 128): "grey"}
    forms = [lambda r, g, b: f"#{r:02x}{g:02x}{b:02x}", lambda r, g, b: f"rgb({r} {g} {b})",
             lambda r, g, b: f"rgb({r}, {g}, {b})", lambda r, g, b: f"#{r:02X}{g:02X}{b:02X}ff"]
    return [names.get(c) or forms[i % len(forms)](*c) for i, c in enumerate(colours)]


def css_checks(varnel, browser, browser_error):
    def evaluate(expression):
        try:
            return browser.evaluate(expression)
        except browser_error as error:
            raise Failure(f"the browser: {error}") from None
    checks = []
    for what, colours in PALETTES:
        def written(colours=colours):
            text = varnel.write(colours).decode("utf-8")
            read = evaluate(f"{CSS_READ}({json.dumps(text)})")
            unread = [f"{p}: {c}" for p, c in read if computed_colour(c) is None]
            if unread:
                return ["Chromium resolves no opaque colour for " + ", ".join(unread[:5])]
            return differences("Chromium computes", [computed_colour(c) for _, c in read], colours)

        def read(colours=colours):
            text, computed = evaluate(f"{CSS_WRITE}({json.dumps(css_values(colours))})")
            wanted = [computed_colour(c) for c in computed]
            if wanted != colours:
                return [f"Chromium computes the values it was given as {wanted[:5]}...: the test is wrong"]
            return read_by_varnel(varnel, text.encode(), wanted, "Chromium's sheet")
        checks += [checked(f"css, {what}: Chromium resolves each custom property of Varnel's file", written),
                   checked(f"css, {what}: Varnel reads a sheet Chromium writes", read)]
    return checks


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--driver", required=True)
    parser.add_argument("--format", required=True, choices=["gpl", "ase", "css", "txt"])
    parser.add_argument("--judges", help="the node_modules folder holding ase-utils and colorjs.io")
    args = parser.parse_args()
    varnel = Varnel(args.driver, args.format)

    if args.format == "gpl":
        return 1 if run_checks(gpl_checks(varnel)) else 0
    if args.format == "css":
        sys.path.insert(0, os.path.join(HERE, "..", "window", "web"))
        import devtools
        try:
            browser = devtools.Browser()
        except devtools.ProtocolError as error:
            print(f"FAIL no browser: {error}")
            return 1
        try:
            # A document in standards mode: about:blank is in quirks mode,
            # where color takes hex digits without their "#".
            browser.open("data:text/html,<!DOCTYPE html><title>palette</title>")
            if browser.evaluate("document.compatMode") != "CSS1Compat":
                print("FAIL the browser's document is not in standards mode")
                return 1
            return 1 if run_checks(css_checks(varnel, browser, devtools.ProtocolError)) else 0
        except devtools.ProtocolError as error:
            print(f"FAIL the browser: {error}")
            return 1
        finally:
            browser.close()

    package = "ase-utils" if args.format == "ase" else "colorjs.io"
    if not args.judges or not os.path.isdir(os.path.join(args.judges, package)):
        print(f"skipped: no {package} in {args.judges} (scripts/test installs it)")
        return SKIPPED
    if not shutil.which("node"):
        print(f"skipped: no node to run {package} with")
        return SKIPPED
    folder = tempfile.mkdtemp(prefix="varnel-palette-")
    try:
        node = Node(args.judges, folder)
        checks = ase_checks(varnel, node) if args.format == "ase" else txt_checks(varnel, node)
        return 1 if run_checks(checks) else 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
