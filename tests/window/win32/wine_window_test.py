#!/usr/bin/env python3
"""Drives the real varnel.exe under Wine on a private Xvfb.

Every row of the shared real-window table runs in a fresh window: the keys go
in as real X key events (xdotool), the texts are read from outside by
varnel_probe.exe (WM_GETTEXT), the colours come from a screenshot. Before the
keys, each fresh window is checked in its opening state. The session (Xvfb,
the Wine prefix, launching and probing) is winesession.py's.
"""
import argparse
import sys
import traceback

from winesession import BAND, BOX_CORNER, BOXES, CLIENT, LAYOUT, Session, wait_for


def read_cases(path):
    cases = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, keys, text1, text2, text3, code = line.split("\t")
            cases.append((name, keys.split(), (text1, text2, text3), code))
    return cases


def expected_colours(code):
    r, g, b = (int(code[i : i + 2], 16) for i in (0, 2, 4))
    return (r, g, b), {"Text1": (r, 0, 0), "Text2": (0, g, 0), "Text3": (0, 0, b)}


def check_region(problems, at, origin, offset, points, expected, what):
    wrong = {}
    for x, y in points:
        colour = at(origin[0] + offset[0] + x, origin[1] + offset[1] + y)
        if colour != expected:
            wrong[colour] = wrong.get(colour, 0) + 1
    if wrong:
        problems.append(f"{what}: expected {expected}, found {wrong}")


def check_colours(problems, session, state, code):
    window_colour, tints = expected_colours(code)
    origin = state["window"][1][:2]
    at = session.screenshot()
    check_region(problems, at, origin, (0, 0), BAND, window_colour, "window background")
    for name in BOXES:
        check_region(problems, at, origin, state[name][1][:2], BOX_CORNER, tints[name], f"{name} tint")


def check_opening(session, state):
    problems = []
    title, client = state["window"]
    if title != "Varnel":
        problems.append(f"title {title!r}")
    if client[2:] != CLIENT:
        problems.append(f"client area {client[2:]}")
    for name, place in LAYOUT.items():
        if state[name][1] != place:
            problems.append(f"{name} at {state[name][1]}, expected {place}")
    texts = tuple(state[name][0] for name in BOXES)
    if texts != ("0", "0", "0") or state["Label1"][0] != "000000":
        problems.append(f"texts {texts}, label {state['Label1'][0]!r}")
    if state["focus"] != "Text1" or state["Text1.selection"] != (0, 0):
        problems.append(f"focus in {state['focus']}, Text1 selection {state['Text1.selection']}")
    check_colours(problems, session, state, "000000")
    return problems


def run_case(session, name, keys, texts, code):
    window = session.launch()
    try:
        problems = check_opening(session, window.state)
        window.keys(keys)
        expected = (texts, code)
        # The keys go through X and Wine's queue: wait for the window to show
        # the expected end state, and report what it shows otherwise.
        try:
            wait_for("the end state", lambda: True if window.texts() == expected else None, timeout=5)
        except AssertionError:
            found = window.texts()
            problems.append(f"texts {found[0]} label {found[1]!r}, expected {texts} label {code!r}")
        check_colours(problems, session, window.state, code)
        return problems
    finally:
        window.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--cases", required=True)
    args = parser.parse_args()

    session = Session(args.program, args.probe)
    failures = 0
    try:
        session.start()
        for name, keys, texts, code in read_cases(args.cases):
            try:
                problems = run_case(session, name, keys, texts, code)
            except Exception:
                problems = [traceback.format_exc()]
            print(f"{'FAIL' if problems else 'ok  '} {name}")
            for problem in problems:
                print(f"     {problem}")
            failures += bool(problems)
    finally:
        session.stop()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
