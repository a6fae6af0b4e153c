"""The program started as a daemon may start it, with a standard descriptor
closed, on an X server of the test's own (tests/window/common/xsession.py).
With no runtime folder set, Qt writes a warning on stderr after it has
connected to the display: the window must still show, the warning kept out
of the X connection. Usage: closed_descriptors.py VARNEL"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "common"))
import xsession  # noqa: E402

# name, the shell's redirections that close the descriptors
ROWS = [
    ("stderr closed", "2>&-"),
    ("stdout closed", ">&-"),
    ("stdin closed", "<&-"),
    ("all three closed", "<&- >&- 2>&-"),
]


def main():
    program = sys.argv[1]
    session = xsession.Session(prefix="varnel-closed-")
    failures = []
    try:
        session.start_x()
        # Qt's fallback for the runtime folder is made in TMPDIR: the test's.
        env = dict(session.env, TMPDIR=session.folder)
        env.pop("XDG_RUNTIME_DIR")
        for name, closing in ROWS:
            try:
                window = session.open_window(["sh", "-c", f'exec "$0" {closing}', program], "Varnel", env=env,
                                             stderr=subprocess.DEVNULL)
                window.close()
                print("ok   " + name)
            except AssertionError as problem:
                failures.append(f"{name}: {problem}")
                print("FAIL " + name)
    finally:
        session.stop()
    if failures:
        sys.exit("\n".join(failures))
    print(f"{len(ROWS)} starts with closed descriptors showed the window")


if __name__ == "__main__":
    main()
