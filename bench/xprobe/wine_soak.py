#!/usr/bin/env python3
"""The soak of scripts/bench on the Windows program: varnel.exe under Wine on
a private Xvfb and Wine prefix, driven by varnel_xprobe --soak. Prints the
prober's line.

Its GDI and USER objects cannot be counted there: Wine's GetGuiResources is a
stub that returns 0. What the soak reads instead is the resident set of the
Wine process that runs the program and the X resources it holds.

It has a time budget that grows with the edits: the program under Wine takes
about 5 ms an edit, 7 to 10 on a busy machine (against under 1 ms for the
Qt program), so the budget allows twice the busy figure and the prefix's
start. When the
soak fails or runs out of time, the last line on the error output says why.
"""
import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "window", "win32"))
from winesession import WINE, Session

# The prober's warm-up before the measured edits (bench/xprobe/xprobe.cpp).
WARM_UP_EDITS = 2000
START_S = 120.0
PER_EDIT_S = 0.02


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--xprobe", required=True)
    parser.add_argument("--edits", type=int, default=100000)
    args = parser.parse_args()
    budget = START_S + PER_EDIT_S * (args.edits + WARM_UP_EDITS)
    began = time.monotonic()
    session = Session(args.program, None)
    try:
        session.start()
        # Files, not pipes: a varnel.exe the prober leaves behind would hold
        # a pipe open, and the soak would wait for it until its time-out.
        out_path, err_path = (os.path.join(session.folder, name) for name in ("soak.out", "soak.err"))
        with open(out_path, "w") as out, open(err_path, "w") as err:
            try:
                status = subprocess.run([args.xprobe, "--soak", str(args.edits), "--", WINE, args.program],
                                        env=session.env, stdout=out, stderr=err,
                                        timeout=max(1.0, budget - (time.monotonic() - began))).returncode
            except subprocess.TimeoutExpired:
                status = None
        with open(err_path) as err:
            said = err.read()
        sys.stderr.write(said)
        if status is None:
            print(f"wine soak: not finished within its budget of {budget:.0f} s", file=sys.stderr)
            return 1
        if status != 0:
            last = [line for line in said.splitlines() if line.strip()]
            print(f"wine soak: {last[-1] if last else f'the prober ended with status {status}'}", file=sys.stderr)
            return 1
        with open(out_path) as out:
            print(out.read(), end="")
        return 0
    except AssertionError as error:
        print(f"wine soak: {error}", file=sys.stderr)
        return 1
    finally:
        session.stop()

if __name__ == "__main__":
    sys.exit(main())
