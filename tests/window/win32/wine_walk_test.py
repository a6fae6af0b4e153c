#!/usr/bin/env python3
"""A seeded random walk through real messages to varnel.exe under Wine.

The walk itself runs in varnel_probe (its "walk" subcommand): keys through
SendInput, WM_CHAR, WM_PASTE, WM_CUT, WM_UNDO, EM_REPLACESEL, WM_SETTEXT,
EM_SETSEL and clicks, each followed by the checks read from outside. This
script gives it a private Xvfb and Wine prefix, and fails with its report.
"""
import argparse
import subprocess
import sys

from winesession import WINE, Session


def windows_path(path):
    # Wine's Z: drive is the Unix root.
    return "Z:" + path.replace("/", "\\")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--steps", type=int, default=300)
    parser.add_argument("--grab-every", type=int, default=10)
    args = parser.parse_args()

    session = Session(args.program, args.probe)
    try:
        session.start()
        result = subprocess.run(
            [WINE, args.probe, "walk", windows_path(args.program), str(args.seed), str(args.steps),
             str(args.grab_every)],
            env=session.env, capture_output=True, timeout=1200)
        print(result.stdout.decode("utf-8", "replace").replace("\r\n", "\n"), end="")
        return result.returncode
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(main())
