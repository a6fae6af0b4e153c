"""Every relative link of README.md and docs/*.md leads to a file of the tree
and, where it names a heading, to a heading that file has: the guide is
split over several files, and a heading renamed or moved in one must not
leave the others pointing nowhere."""

import pathlib
import re
import sys


def anchor(heading):
    # The anchor a heading gets where the files are read (GitHub's rule, as
    # far as these headings need it): lower case, punctuation dropped,
    # blanks as hyphens.
    return re.sub(r"[^\w\- ]", "", heading.strip().lower()).replace(" ", "-")


def anchors(path):
    return {anchor(m.group(1)) for m in re.finditer(r"(?m)^#{1,6} (.*)$", path.read_text(encoding="utf-8"))}


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    pages = [root / "README.md"] + sorted((root / "docs").glob("*.md"))
    faults = []
    for page in pages:
        for m in re.finditer(r"\]\(([^)\s]+)\)", page.read_text(encoding="utf-8")):
            target = m.group(1)
            if re.match(r"[a-z][a-z0-9+.-]*:", target):
                continue  # an address outside the tree
            path, _, fragment = target.partition("#")
            dest = (page.parent / path).resolve() if path else page
            name = page.relative_to(root)
            if not dest.is_file():
                faults.append(f"{name}: {target}: no such file")
            elif fragment and dest.suffix == ".md" and fragment not in anchors(dest):
                faults.append(f"{name}: {target}: no such heading in {dest.relative_to(root)}")
    for fault in faults:
        print(fault)
    print(f"{len(pages)} pages read, {len(faults)} broken links")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
