"""Times the page against a static page with the same markup and styles and
no script, in the same headless chromium, taking turns. Both from the start
of the navigation, as each page's own timeline has them: to the browser's
first paint (the paint timing the page reports), and to its first key
handled, for a digit sent into the focused box as soon as the browser says
it painted. The page marks when its rules have handled that key's edit
("varnel-first-edit"); the static page, whose box the browser alone edits,
gets a listener of the bench's that marks its first input event.

Prints one line per load: "page first_paint_ms=... first_key_ms=...
window_up_ms=..." (the page's mark when its window took over from the keys
held for it) or "static first_paint_ms=... first_key_ms=...", with
"first_key_error=WHY" in place of the key's figure where it could not be
measured.

Usage: page_paint.py --page varnel.html --static varnel-static.html --rounds N
"""
import argparse
import os
import pathlib
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "window", "web"))
import devtools  # noqa: E402

PAINT = """new Promise((done) => {
    const look = () => {
        const paint = performance.getEntriesByName("first-paint")[0];
        if (paint) done(paint.startTime); else requestAnimationFrame(look);
    };
    look();
})"""

# In every page before its own scripts: the static page's first edit, which
# only the browser makes, marked when its input event comes; the page marks
# its own.
MARK_INPUT = """addEventListener("input", () => {
    if (!("varnelReady" in window))
        performance.mark("varnel-first-edit");
}, { capture: true, once: true });"""

# The first edit's mark once it is there, or null after the time given.
FIRST_EDIT = """new Promise((done) => {
    const until = performance.now() + %d;
    const look = () => {
        const mark = performance.getEntriesByName("varnel-first-edit")[0];
        if (mark || performance.now() > until) done(mark ? mark.startTime : null);
        else setTimeout(look, 5);
    };
    look();
})"""
FIRST_EDIT_WAIT_MS = 10000


def send_digit(browser):
    for kind in ("keyDown", "keyUp"):
        params = dict(type=kind, key="9", code="Digit9", windowsVirtualKeyCode=57, nativeVirtualKeyCode=57)
        if kind == "keyDown":
            params["text"] = params["unmodifiedText"] = "9"
        browser.call("Input.dispatchKeyEvent", **params)


def load(browser, url, who):
    """One load: its line of figures."""
    browser.events.clear()
    loader = browser.call("Page.navigate", url=url)["loaderId"]
    deadline = time.monotonic() + devtools.TIMEOUT
    painted = False
    while not painted and time.monotonic() < deadline:
        event = browser.wait_event("Page.lifecycleEvent")["params"]
        painted = event["name"] == "firstPaint" and event["loaderId"] == loader
    if painted:
        send_digit(browser)
    browser.wait_event("Page.loadEventFired")
    line = f"{who} first_paint_ms={browser.evaluate(PAINT):.2f}"
    if not painted:
        return line + " first_key_error=the_browser_reported_no_first_paint"
    edited = browser.evaluate(FIRST_EDIT % FIRST_EDIT_WAIT_MS, timeout=devtools.TIMEOUT + FIRST_EDIT_WAIT_MS / 1000)
    if edited is None:
        return line + " first_key_error=the_digit_sent_at_the_first_paint_was_never_handled"
    line += f" first_key_ms={edited:.2f}"
    if who == "page":
        up = browser.evaluate("performance.getEntriesByName('varnel-window-up')[0]?.startTime ?? null")
        line += f" window_up_ms={up:.2f}" if up is not None else ""
    return line


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--static", required=True)
    parser.add_argument("--rounds", type=int, default=15)
    args = parser.parse_args()
    pages = {"page": pathlib.Path(args.page).resolve().as_uri(), "static": pathlib.Path(args.static).resolve().as_uri()}
    browser = devtools.Browser()
    try:
        browser.call("Page.setLifecycleEventsEnabled", enabled=True)
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=MARK_INPUT)
        # One unmeasured load each, so both start from warm caches.
        for who, url in pages.items():
            load(browser, url, who)
        for round_ in range(args.rounds):
            order = ["page", "static"] if round_ % 2 == 0 else ["static", "page"]
            for who in order:
                print(load(browser, pages[who], who), flush=True)
    finally:
        browser.close()


if __name__ == "__main__":
    main()
