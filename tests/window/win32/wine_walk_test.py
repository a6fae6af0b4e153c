#!/usr/bin/env python3
"""A seeded random walk through real messages to varnel.exe under Wine.

The walk itself runs in varnel_probe (its "walk" subcommand): keys through
SendInput, WM_CHAR, WM_PASTE, WM_CUT, WM_UNDO, EM_REPLACESEL, WM_SETTEXT,
EM_SETSEL and clicks, each followed by the checks read from outside. This
script gives it a private Xvfb and Wine prefix, and fails with its report.
"""
import os
import sys
import time

from winesession import WINE, run_main


def windows_path(path):
    # Wine's Z: drive is the Unix root.
    return "Z:" + path.replace("/", "\\")


def main(session, args):
    # Its lines are passed on as they come, so that a walk cut short by the
    # budget has shown how far it got. They go through a file, not a pipe:
    # a program the walk started could hold a pipe open past the walk's end.
    report = os.path.join(session.folder, "walk.txt")
    with open(report, "wb") as out, open(report, "rb") as lines:
        walk = session.spawn([WINE, args.probe, "walk", windows_path(args.program), str(args.seed), str(args.steps),
                              str(args.grab_every)], stdout=out)
        pending = b""
        while True:
            ended = walk.poll() is not None
            pending += lines.read()
            whole, _, pending = pending.rpartition(b"\n") if not ended else (pending, b"", b"")
            for line in whole.decode("utf-8", "replace").splitlines():
                print(line.rstrip("\r"), flush=True)
            if ended:
                return walk.returncode != 0
            time.sleep(0.5)


if __name__ == "__main__":
    sys.exit(run_main(__doc__, main, [("--seed", dict(type=int, default=1)), ("--steps", dict(type=int, default=300)),
                                      ("--grab-every", dict(type=int, default=10))]))
