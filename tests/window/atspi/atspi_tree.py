"""Finding the program's accessible objects over AT-SPI, shared by the
tests that read the real window as a screen reader would."""

import atexit
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import xsession  # noqa: E402
from design import Design  # noqa: E402, F401  (for the tests that import this module)


def program_window(program, design, arguments=(), **env):
    """The program's window, started with `arguments`, on an X server,
    session bus and accessibility bus of the test's own, which this process
    becomes a client of (import pyatspi after this); all of it is ended when
    the test exits. `env` adds to the program's environment."""
    session = xsession.Session(prefix="varnel-atspi-")
    atexit.register(session.stop)
    session.start_x()
    session.start_bus()
    session.start_accessibility()
    session.export()
    return session.open_window([program, *arguments], design.title, env=dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **env))


def find_application(pid):
    """The accessible application of the process pid; the registry learns of
    a new application a moment after the window shows."""
    # Imported here, so that a runner can load this module before it has
    # started the session bus it runs the window on.
    import pyatspi

    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.05)
    sys.exit(f"no accessible application with pid {pid}")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)
