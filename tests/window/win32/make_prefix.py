#!/usr/bin/env python3
"""Makes the Wine prefix that every test under Wine copies, once per run.

Each test starting wineboot of its own beside the others was what failed
on a loaded machine; one made here, with its retries and their reasons told,
is copied in well under a second.
"""
import os
import shutil
import subprocess
import sys

from winesession import TIMEOUT, WINESERVER, Session, make_prefix


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_prefix.py FOLDER")
    template = os.path.abspath(sys.argv[1])
    shutil.rmtree(template, ignore_errors=True)
    session = Session(None, None)
    session.env["WINEPREFIX"] = template
    try:
        session.start_x()
        make_prefix(session, template, template=True)
    except AssertionError as error:
        print(f"FAIL {error}")
        shutil.rmtree(template, ignore_errors=True)
        return 1
    finally:
        # wineboot started the server itself: end it, and whatever of the
        # prefix still runs, if it outlived a failure.
        subprocess.run([WINESERVER, "-k"], env=session.env, stderr=subprocess.DEVNULL, timeout=TIMEOUT)
        session.stop()
    print(f"made the Wine prefix {template}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
