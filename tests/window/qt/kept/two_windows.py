"""Two windows of the program open at once on one X server, each adding 500
colours to the palette through its label's menu: the store holds all
1,000 afterwards, as `varnel --palette` prints them. In a world of the
test's own (tests/window/common/xsession.py). Usage: two_windows.py
KEPT_WINDOW VARNEL"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "common"))
import xsession  # noqa: E402

EACH = 500
BOUND = 240  # seconds for both windows together; a bound, not a measure


def main():
    kept_window, program = sys.argv[1], sys.argv[2]
    session = xsession.Session(prefix="varnel-two-windows-")
    try:
        session.start_x()
        env = dict(session.env, QT_QPA_PLATFORM="xcb")
        windows = [session.spawn([kept_window, str(first), str(EACH)], env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, text=True) for first in (1, 1 + EACH)]
        printed = []
        for window in windows:
            try:
                out, err = window.communicate(timeout=BOUND)
            except subprocess.TimeoutExpired:
                sys.exit(f"a window had not added its {EACH} colours within {BOUND} s")
            if window.returncode != 0 or err:
                sys.exit(f"a window ended with {window.returncode}: {err.strip()}")
            printed += out.split()
        listed = session.run(program, "--palette").stdout.split()
        expected = {f"{index:06X}" for index in range(1, 1 + 2 * EACH)}
        if len(printed) != 2 * EACH or set(printed) != expected:
            sys.exit(f"the windows said they kept {len(printed)} colours, not the {2 * EACH} they were given")
        if len(listed) != len(set(listed)) or set(listed) != expected:
            lost = sorted(expected - set(listed))
            sys.exit(f"the palette holds {len(listed)} colours; lost {len(lost)}: {' '.join(lost[:10])}")
    finally:
        session.stop()
    print(f"two windows at once kept all {2 * EACH} colours")


if __name__ == "__main__":
    main()
