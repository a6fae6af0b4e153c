"""Times the page's first paint against a static page with the same markup
and styles and no script, in the same headless chromium, taking turns: from
the start of the navigation to the browser's first paint (the paint timing
the page itself reports), and, for the page alone, to its boxes taking keys.
Prints one line per load: "page first_paint_ms=... ready_ms=..." or
"static first_paint_ms=...".

Usage: page_paint.py --page varnel.html --static varnel-static.html --rounds N
"""
import argparse
import os
import pathlib
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "window", "web"))
import devtools  # noqa: E402

PAINT = """new Promise((done) => {
    const look = () => {
        const paint = performance.getEntriesByName("first-paint")[0];
        if (paint) done(paint.startTime); else requestAnimationFrame(look);
    };
    look();
})"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--static", required=True)
    parser.add_argument("--rounds", type=int, default=15)
    args = parser.parse_args()
    pages = {"page": pathlib.Path(args.page).resolve().as_uri(), "static": pathlib.Path(args.static).resolve().as_uri()}
    browser = devtools.Browser()
    try:
        # One unmeasured load each, so both start from warm caches.
        for url in pages.values():
            browser.open(url)
        for round_ in range(args.rounds):
            order = ["page", "static"] if round_ % 2 == 0 else ["static", "page"]
            for who in order:
                browser.open(pages[who])
                line = f"{who} first_paint_ms={browser.evaluate(PAINT):.2f}"
                if who == "page":
                    ready = browser.evaluate("window.varnelReady.then(() => performance.now())")
                    line += f" ready_ms={ready:.2f}"
                print(line, flush=True)
    finally:
        browser.close()


if __name__ == "__main__":
    main()
