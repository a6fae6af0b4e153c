#!/usr/bin/env python3
"""Drives the real varnel.exe under Wine on a private Xvfb.

Every row of the table of behaviour runs in a fresh window: the keys go in
as real X key events (xdotool); varnel_probe.exe puts text on the clipboard,
sends a box WM_PASTE for a menu paste and WM_SETTEXT for a write, and reads
the texts from outside (WM_GETTEXT); the colours come from a screenshot.
Before the keys, each fresh window is checked in its opening state. The
session (Xvfb, the Wine prefix, launching and probing) is winesession.py's.
"""
import os
import sys

from winesession import BOXES, CLIENT, LAYOUT, check_colours, hex_text, probe_act, run_main, wait_for

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cases"))
import behaviour_table  # noqa: E402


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
        problems.append(f"at opening: texts {texts}, label {state['Label1'][0]!r}")
    if state["focus"] != "Text1" or state["Text1.selection"] != (0, 0):
        problems.append(f"focus in {state['focus']}, Text1 selection {state['Text1.selection']}")
    check_colours(problems, session, state, (0, 0, 0), [(0, 0, 0)] * 3)
    return [f"at opening: {p}" for p in problems]


def num_lock(session):
    return "Num Lock:    on" in session.run("xset", "q").stdout


def set_num_lock(session, window, on):
    """Num Lock by its key, which goes down in the focused box as any key."""
    if num_lock(session) != on:
        window.keys(["Num_Lock"])
        wait_for(f"Num Lock {'on' if on else 'off'}", lambda: True if num_lock(session) == on else None)


def settle(session, window, focus):
    """Tab, then wait until the probe sees the focus where it went: Wine
    hands the window its X events in order, so every key sent before has
    been handled too."""
    window.keys(["Tab"])
    focus = (focus + 1) % 3
    wait_for(f"the focus to reach {BOXES[focus]}",
             lambda: True if (session.probe() or {}).get("focus") == BOXES[focus] else None)
    return focus


def send_to_box(session, window, focus, *command):
    """Sends the focused box a message through the probe once the keys
    before have landed: one Tab away and, once it is sent, two on round to
    the box, with its insertion point put back where the message left it
    (Tab into a box selects its whole text)."""
    settle(session, window, focus)
    probe_act(session, command[0], BOXES[focus], *command[1:])
    selection = session.state()[BOXES[focus] + ".selection"]
    settle(session, window, settle(session, window, (focus + 1) % 3))
    probe_act(session, "select", BOXES[focus], *(str(v) for v in selection))


def run_row(session, row):
    if num_lock(session):
        session.run("xdotool", "key", "Num_Lock")  # no window to reach yet
        wait_for("Num Lock off", lambda: None if num_lock(session) else True)
    window = session.launch()
    try:
        problems = check_opening(session, window.state)
        focus = 0
        pending = []
        for kind, value in row.actions:
            if kind == "key":
                key, moves = behaviour_table.xdotool_key(value)
                pending.append(key)
                focus = (focus + moves) % 3
                continue
            window.keys(pending)
            pending = []
            if kind == "numlock":
                set_num_lock(session, window, value)
            elif kind in ("clip", "paste"):
                probe_act(session, "clip", hex_text(value))
                if kind == "paste":
                    send_to_box(session, window, focus, "paste")
            elif kind == "write":
                send_to_box(session, window, focus, "write", hex_text(value))
        window.keys(pending)
        settle(session, window, focus)

        state = session.probe()
        for i, name in enumerate(BOXES):
            behaviour_table.compare(problems, name, state[name][0], row.texts[i])
        behaviour_table.compare(problems, "code", state["Label1"][0], row.code)
        check_colours(problems, session, window.state, row.window, row.tints)
        return problems
    finally:
        window.close()


def main(session, args):
    rows = behaviour_table.read(args.cases)
    return behaviour_table.run_rows(rows, "wine", lambda row: run_row(session, row))


if __name__ == "__main__":
    sys.exit(run_main(__doc__, main, [("--cases", dict(required=True))]))
