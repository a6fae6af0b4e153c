"""Finding the program's accessible objects over AT-SPI, shared by the
tests that read the real window as a screen reader would."""

import sys
import time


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
