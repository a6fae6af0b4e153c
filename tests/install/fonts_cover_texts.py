"""Every text the programs show in a language of theirs (the translations,
which the page carries too, and the desktop entry's) has a glyph for each of
its characters in the fonts the set-up installs (the font packages of
scripts/packages.txt's [build] group), and again in the fonts the Debian
package depends on: where none of them has a character, fontconfig has
nothing to fall back to, and Qt and Chromium alike draw it as an empty box.

Usage: fonts_cover_texts.py --packages scripts/packages.txt --package-cmake cmake/Package.cmake
                            --desktop data/ID.desktop TRANSLATION.ts...
"""
import argparse
import os
import re
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

FONT_FILE = re.compile(r"\.(ttf|otf|ttc|otc|pfb)$", re.IGNORECASE)


def setup_font_packages(path):
    """The font packages of the [build] group, the one every set-up installs."""
    group, out = None, []
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.split("#", 1)[0].strip()
            if re.fullmatch(r"\[.*\]", line):
                group = line[1:-1]
            elif line and group == "build" and line.startswith("fonts-"):
                out.append(line.split()[0])
    return out


def package_font_packages(path):
    """The font packages the Debian package depends on: of alternatives the
    first, which is what apt installs."""
    with open(path, encoding="utf-8") as file:
        found = re.search(r'set\(CPACK_DEBIAN_PACKAGE_DEPENDS\s+"([^"]*)"\)', file.read())
    if not found:
        return []
    names = (item.split("|")[0].split("(")[0].strip() for item in found.group(1).split(","))
    return [name for name in names if name.startswith("fonts-")]


def charset(package, problems):
    """The code points the package's font files cover, from fontconfig's own
    reading of each face."""
    listing = subprocess.run(["dpkg", "-L", package], capture_output=True, text=True)
    if listing.returncode != 0:
        problems.append(f"{package} is not installed here, so nothing can be said of its glyphs "
                        "(install scripts/packages.txt's [build] group)")
        return set()
    files = sorted({os.path.realpath(p) for p in listing.stdout.split("\n") if FONT_FILE.search(p)})
    if not files:
        problems.append(f"{package} holds no font file")
    covered = set()
    for path in files:
        query = subprocess.run(["fc-query", "--format", "%{charset}\n", path], capture_output=True, text=True)
        if query.returncode != 0:
            problems.append(f"fc-query cannot read {path}: {query.stderr.strip()}")
            continue
        for face in query.stdout.split("\n"):
            for span in face.split():
                first, _, last = span.partition("-")
                covered.update(range(int(first, 16), int(last or first, 16) + 1))
    return covered


def texts_by_language(translations, desktop):
    """{language: [text]}: the English sources, each translation, and the
    desktop entry's keys in each language."""
    out = {"en": []}
    for path in translations:
        language = os.path.basename(path).removesuffix(".ts").split("_", 1)[1]
        root = ElementTree.parse(path).getroot()
        out.setdefault(language, [])
        for message in root.iter("message"):
            out["en"].append(message.findtext("source") or "")
            out[language].append(message.findtext("translation") or "")
    with open(desktop, encoding="utf-8") as file:
        for line in file:
            found = re.match(r"[A-Za-z]+(?:\[([^\]]+)\])?=(.*)", line.rstrip("\n"))
            if found:
                out.setdefault(found.group(1) or "en", []).append(found.group(2))
    return out


def drawn(c):
    """Whether a character is drawn with a glyph (controls and format
    characters are not; a font need not have them)."""
    return unicodedata.category(c) not in ("Cc", "Cf")


def missing(texts, covered):
    return sorted({c for text in texts for c in text if drawn(c) and ord(c) not in covered})


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--packages", required=True)
    parser.add_argument("--package-cmake", required=True)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("translations", nargs="+")
    args = parser.parse_args()
    texts = texts_by_language(args.translations, args.desktop)
    problems = []
    for what, packages in (("the set-up's fonts", setup_font_packages(args.packages)),
                           ("the Debian package's fonts", package_font_packages(args.package_cmake))):
        if not packages:
            problems.append(f"{what}: no font package named")
            continue
        covered = set()
        for package in packages:
            covered |= charset(package, problems)
        for language, language_texts in sorted(texts.items()):
            lacking = missing(language_texts, covered)
            if lacking:
                shown = " ".join(f"{c} (U+{ord(c):04X})" for c in lacking[:12])
                more = f" and {len(lacking) - 12} more" if len(lacking) > 12 else ""
                problems.append(f"{what} ({', '.join(packages)}) have no glyph in {language} for {shown}{more}")
        print(f"{what}: {', '.join(packages)}; {sum(len(t) for t in texts.values())} texts in {len(texts)} languages")
    for problem in problems:
        print(f"FAIL {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
