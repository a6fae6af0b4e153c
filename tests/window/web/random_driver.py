"""A seeded random driver of the page in headless chromium: keys of every
kind (the keypad with Num Lock on and off, modifiers alone, the Menu key,
dead and compose keys), clicks in the boxes and on the label, clipboard
texts, pastes, drops, input-method text, assistive writes and the label's
menu with its kept colours (Add to Palette, a recent or palette colour
chosen), in episodes of freshly opened pages. After every event:
  - every box holds a text the rules leave as it is;
  - the label, and every tenth event the tints and the window colour in
    the pixels, follow from the three texts (computed here from the texts
    alone);
  - a key, a paste or an input method's text has the effect the rules give
    it: a key other than a main-keyboard digit resets the box first.
A failure prints the seed, the episode and its events up to the failing one.

Usage: random_driver.py --page varnel.html [--seed N] [--events N]
"""
import argparse
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page import Page  # noqa: E402

EPISODE = 60
PIXELS_EVERY = 10
LONGEST_KEPT = 1000
DIGITS = [str(d) for d in range(10)]
RESETTING = ["a", "x", "v", "shift+a", "BackSpace", "Delete", "Left", "Right", "Up", "Down", "Home", "End",
             "Return", "Shift_L", "Control_L", "Menu", "Help", "dead_acute", "Multi_key", "Escape", "space",
             "minus", "period", "F10", "shift+F10", "Insert", "Prior", "Next", "ctrl+a", "ctrl+c", "ctrl+x",
             "ctrl+v"] + [f"KP_{d}" for d in range(10)]
UNPREDICTED = ["ctrl+z", "Tab", "shift+Tab", "Num_Lock"]
TEXTS = ["12", "7", "5\n9", "300", "abc", "101.5", "100.5", "#102030", "rgb(1, 2, 3)", "0" * 1500 + "7",
         "\uff11\uff12", "", " 12", "\r\n7", "255.0000000000001", "0." + "0" * 400 + "1", "0" * 999 + "12",
         "1" * 1200, "ABCDEF", "2.5.5"]
LABEL_ENTRIES = ["edit-copy", "copy-css-hex", "copy-css-rgb", "paste-colour", "select-all", "add-to-palette",
                 "recent-colours", "palette"]
# Entries that open a submenu: the driver takes its first colour, if any.
SUBMENUS = {"recent-colours", "palette"}

STATE = """(() => {
    const form = window.varnelForm, focused = document.activeElement;
    return { texts: form.boxes.map((box) => box.element.value), code: form.label.text(),
             focused: form.boxes.findIndex((box) => box.element === focused),
             selection: focused && "selectionStart" in focused ? [focused.selectionStart, focused.selectionEnd] : null };
})()"""


def number(text):
    """The rules' reading of a whole text: None unless ASCII digits, one
    optional point and digits. Python's float is correctly rounded, as the
    rules' reader is, and reads a number too small for a double as 0."""
    return float(text) if re.fullmatch(r"[0-9]+(\.[0-9]*)?", text) else None


def after_rules(text):
    """What a box holds once the rules have edited text."""
    if text == "" or any(c not in "0123456789" for c in text[:3]):
        return "0"
    value = number(text)
    if value is None:
        return "0"
    if value > 255:
        return "255"
    if len(text) > LONGEST_KEPT:
        return str(round(value))
    return text


def first_line(text):
    return re.split(r"[\r\n]", text, maxsplit=1)[0]


def incoming(before, selection, text):
    start, end = selection
    return after_rules(before[:start] + first_line(text) + before[end:])


class Driver:
    def __init__(self, page, rng):
        self.page = page
        self.rng = rng
        self.clipboard = ""

    def state(self):
        return self.page.evaluate(STATE)

    def key_effect(self, key, before, selection):
        """What a key must leave in the focused box, or None where it is
        not foretold here."""
        if key in DIGITS:
            return incoming(before, selection, key)
        if key in UNPREDICTED:
            return None
        if key == "ctrl+v":
            return after_rules(first_line(self.clipboard) + "0")
        if key.startswith("KP_") and self.page.num_lock:
            return after_rules(key[3] + "0")
        inserts = {"a": "a", "x": "x", "v": "v", "shift+a": "A", "space": " ", "minus": "-", "period": "."}
        return after_rules(inserts.get(key, "") + "0")

    def event(self):
        """Runs one random event; gives (what, box, expected text of it)."""
        s = self.state()
        box, selection = s["focused"], s["selection"]
        before = s["texts"][box] if box >= 0 else None
        roll = self.rng.random()
        # The label's copies change the clipboard too: what it holds now.
        self.clipboard = self.page.clipboard()
        if roll < 0.55 or box < 0 and roll < 0.7:
            key = self.rng.choice(DIGITS * 8 + RESETTING + UNPREDICTED)
            self.page.key(key)
            # F10 alone puts the browser itself in its menu-bar mode, which
            # swallows the next keys without text, in this page and the next
            # one opened; Escape leaves it, as a user would, and resets the
            # box as F10 did.
            if key == "F10":
                self.page.key("Escape")
            return f"key {key}", box, self.key_effect(key, before, selection) if box >= 0 else None
        if roll < 0.62:
            text = self.rng.choice(TEXTS)
            self.page.set_clipboard(text)
            return f"clip:{text[:40]!r}", -1, None
        if roll < 0.7:
            i = self.rng.randrange(3)
            left, top, width, height = self.page.rect(self.page.design["boxes"][i])
            self.page.click(left + self.rng.uniform(1, width - 1), top + height / 2)
            return f"click in Text{i + 1}", -1, None
        if roll < 0.76 and box >= 0:
            self.page.menu_paste(self.clipboard)
            return f"menu paste {self.clipboard[:40]!r}", box, incoming(before, selection, self.clipboard)
        if roll < 0.82 and box >= 0:
            text = self.rng.choice(TEXTS)
            self.page.browser.call("Input.insertText", text=text)
            return f"input method {text[:40]!r}", box, incoming(before, selection, text)
        if roll < 0.86 and box >= 0:
            text = self.rng.choice(TEXTS)
            self.page.write(text)
            return f"write {text[:40]!r}", box, after_rules(first_line(text))
        if roll < 0.9:
            text = self.rng.choice(TEXTS)
            i = self.rng.randrange(4)
            name = self.page.design["label"] if i == 3 else self.page.design["boxes"][i]
            left, top, width, height = self.page.rect(name)
            self.page.drag_text(left + self.rng.uniform(1, width - 1), top + height / 2, text)
            return f"drop {text[:40]!r} on {name}", -1, None
        entry = self.rng.choice(LABEL_ENTRIES)
        self.page.click_element(self.page.design["label"], "right")
        if self.page.menu() is None:
            return "right click on the label opened no menu", -2, None
        self.page.click_element(entry)
        taken = entry
        if entry in SUBMENUS:
            first = self.page.evaluate("document.querySelector('.menu .menu [role=menuitem]"
                                       ":not([aria-disabled=true]):not([id$=\"-problem\"])')?.id ?? null")
            if first and first not in ("clear-recent-colours", "remove-from-palette"):
                self.page.click_element(first)
                taken = f"{entry} > {first}"
        self.page.evaluate("varnelForm.label.pending")
        # A disabled entry leaves the menu open, as on the desktop; so does
        # an empty submenu, which the first Escape closes.
        for _ in range(2):
            if self.page.menu() is not None:
                self.page.key("Escape")
        return f"label menu {taken}", -1, None

    def check(self, pixels):
        s = self.state()
        problems = []
        values = []
        for i, text in enumerate(s["texts"]):
            if after_rules(text) != text:
                problems.append(f"Text{i + 1} holds {text[:60]!r}, which the rules make {after_rules(text)[:60]!r}")
                values.append(None)
            else:
                values.append(round(number(text)))
        if None not in values:
            code = "".join(f"{v:02X}" for v in values)
            if s["code"] != code:
                problems.append(f"the label shows {s['code']!r}, the texts give {code!r}")
            if pixels:
                if self.page.pixel(*self.page.band_spot()) != tuple(values):
                    problems.append(f"the window shows {self.page.pixel(*self.page.band_spot())}, not {values}")
                for i, v in enumerate(values):
                    tint = tuple(v if k == i else 0 for k in range(3))
                    if self.page.pixel(*self.page.tint_spot(i)) != tint:
                        problems.append(f"Text{i + 1} is tinted {self.page.pixel(*self.page.tint_spot(i))}, not {tint}")
        return s, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--events", type=int, default=600)
    args = parser.parse_args()
    page = Page(args.page)
    failed = False
    predicted = 0
    try:
        done = 0
        episode = 0
        while done < args.events and not failed:
            rng = random.Random(args.seed * 1000003 + episode)
            page.open()
            driver = Driver(page, rng)
            history = []
            for step in range(min(EPISODE, args.events - done)):
                try:
                    what, box, expected = driver.event()
                    history.append(what)
                    # Keys that open the label's menu (the Menu key on the
                    # label) leave it open; the next event starts without it.
                    if page.menu() is not None:
                        page.key("Escape")
                        history.append("Escape from the label's menu")
                    # Tab past Text3 (or Shift+Tab before Text1) leaves the
                    # page for the browser's own controls; a click comes back.
                    if not page.evaluate("document.hasFocus()"):
                        page.click_element(page.design["boxes"][0])
                        history.append("click in Text1, back from outside the page")
                    state, problems = driver.check(pixels=step % PIXELS_EVERY == PIXELS_EVERY - 1)
                except Exception:
                    print("     events of the episode: " + " | ".join(history))
                    raise
                if box == -2:
                    problems.append(what)
                if box >= 0 and expected is not None:
                    predicted += 1
                    if state["texts"][box] != expected:
                        problems.append(f"Text{box + 1} holds {state['texts'][box][:60]!r}, the rules give "
                                        f"{expected[:60]!r}")
                if problems:
                    print(f"FAIL seed {args.seed}, episode {episode}, event {step}: {what}")
                    for problem in problems:
                        print(f"     {problem}")
                    print("     events of the episode: " + " | ".join(history))
                    print(f"     replay: random_driver.py --page {args.page} --seed {args.seed} --events {done + step + 1}")
                    failed = True
                    break
            done += EPISODE
            episode += 1
    finally:
        page.close()
    if not failed:
        print(f"ok   {args.events} events, seed {args.seed}: every check held; {predicted} effects foretold")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
