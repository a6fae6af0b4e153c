#!/usr/bin/env python3
"""The soak of scripts/bench on the Windows program: varnel.exe under Wine on
a private Xvfb and Wine prefix, driven by varnel_xprobe --soak. Prints the
prober's line.

Its GDI and USER objects cannot be counted there: Wine's GetGuiResources is a
stub that returns 0. What the soak reads instead is the resident set of the
Wine process that runs the program and the X resources it holds.
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "window", "win32"))
from winesession import WINE, Session


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--xprobe", required=True)
    parser.add_argument("--edits", type=int, default=100000)
    args = parser.parse_args()
    session = Session(args.program, None)
    try:
        session.start()
        # Files, not pipes: a varnel.exe the prober leaves behind would hold
        # a pipe open, and the soak would wait for it until its time-out.
        out_path, err_path = (os.path.join(session.folder, name) for name in ("soak.out", "soak.err"))
        with open(out_path, "w") as out, open(err_path, "w") as err:
            try:
                status = subprocess.run([args.xprobe, "--soak", str(args.edits), "--", WINE, args.program],
                                        env=session.env, stdout=out, stderr=err, timeout=900).returncode
            except subprocess.TimeoutExpired:
                status = None
        with open(err_path) as err:
            sys.stderr.write(err.read())
        with open(out_path) as out:
            print(out.read(), end="")
        if status is None:
            print("wine soak: not finished in 900 s", file=sys.stderr)
            return 1
        return status
    except AssertionError as error:
        print(f"wine soak: {error}", file=sys.stderr)
        return 1
    finally:
        session.stop()

if __name__ == "__main__":
    sys.exit(main())
