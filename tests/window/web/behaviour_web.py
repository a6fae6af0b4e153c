"""Runs the table of behaviour on the page in headless chromium.

Every row gets a freshly opened page. Keys go in as real key events
(Input.dispatchKeyEvent), the clipboard is set through the Clipboard API
with the permission granted, a menu paste is the paste event the box's own
menu raises, a write replaces the box's whole text through the browser's
text input. The box texts and the label are read from the DOM, the colours
from 1 x 1 screenshots.

With --before-module the page's module is held back (the page's WebAssembly
instantiation waits for the test) and every row's actions come after the
first paint, while it is not up; then it comes up, and the row must end as
it does when the same actions come later. Then a few keys of the browser's
own editing the table does not spell, held so, must end as the same keys
typed in a page whose module is up.

Usage: behaviour_web.py --page varnel.html --cases behaviour.tsv [--before-module]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cases"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import behaviour_table  # noqa: E402
from page import Page  # noqa: E402

# Keys of the browser's own editing that the table does not spell, held
# until the module is up (--before-module) and then typed again in a page
# whose module is up: the browser's own handling of the later keys is what
# the held ones must end as.
EDITING = [
    ("shift+End selects the reset zero, typed over", "Tab 1 2 shift+End 5"),
    ("ctrl+Right moves past the reset zero", "Tab 1 2 ctrl+Right 5"),
    ("ctrl+a selects the reset zero, typed over", "Tab 1 2 ctrl+a 5"),
    ("shift+Tab back selects the box's digits, typed over", "2 Tab 3 shift+Tab 4"),
]


def run_row(page, row):
    page.open()
    for kind, value in row.actions:
        if kind == "key":
            page.key(value)
        elif kind == "numlock":
            page.set_num_lock(value)
        elif kind in ("clip", "paste"):
            page.set_clipboard(value)
            if page.clipboard() != value:
                return [f"the clipboard does not hold {value[:40]!r}"]
            if kind == "paste":
                page.menu_paste(value)
        elif kind == "write":
            page.write(value)
    if page.hold_module:
        page.release()
    problems = []
    texts = page.texts()
    for i in range(3):
        behaviour_table.compare(problems, f"Text{i + 1}", texts[i], row.texts[i])
    behaviour_table.compare(problems, "code", page.code(), row.code)
    behaviour_table.compare(problems, "window", page.pixel(*page.band_spot()), row.window)
    for i in range(3):
        behaviour_table.compare(problems, f"tints, Text{i + 1}", page.pixel(*page.tint_spot(i)), row.tints[i])
    return problems


def same_later(held, later, keys):
    """The keys typed in a page whose module is held back, and in one whose
    module is up: both end with the same texts and code."""
    ends = []
    for page in (held, later):
        page.open()
        for key in keys:
            page.key(key)
        if page.hold_module:
            page.release()
        ends.append((page.texts(), page.code()))
    problems = []
    behaviour_table.compare(problems, "texts and code, held and typed later", ends[0], ends[1])
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--cases", required=True)
    parser.add_argument("--before-module", action="store_true")
    args = parser.parse_args()
    rows = behaviour_table.read(args.cases)
    page = Page(args.page, hold_module=args.before_module)
    later = None
    try:
        failed = behaviour_table.run_rows(rows, "web", lambda row: run_row(page, row))
        if args.before_module:
            later = Page(args.page)
            failed += behaviour_table.run_checks(
                [(name, lambda keys=keys: same_later(page, later, keys.split())) for name, keys in EDITING])
    finally:
        page.close()
        if later:
            later.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
