"""Xvfb, a Wine prefix and varnel.exe on it, for the tests under Wine.

One Wine prefix serves a whole run, in a temporary folder removed at the
end, and its wineserver stays up between launches, so a launch costs well
under a second instead of a new prefix's ten. The window is read from
outside by varnel_probe.exe, its pixels from a screenshot of the screen.
"""
import argparse
import functools
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cases"))
from behaviour_table import run_checks  # noqa: E402,F401  (the tests under Wine run theirs through it)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import xsession  # noqa: E402
from design import Design  # noqa: E402

TIMEOUT = 20.0  # seconds for any one thing to show; never a measure of speed
# What a whole runner may take, below ctest's limit of 600 s for it, so that
# it gives up with a message and ends what it started instead of being
# killed silently with its processes and prefix left behind.
BUDGET = float(os.environ.get("VARNEL_WINE_BUDGET", "540"))
# A prefix made once per run by the win32_prefix fixture; each test copies
# it rather than running wineboot beside other tests on a busy machine.
TEMPLATE = os.environ.get("VARNEL_WINE_TEMPLATE")
# The lines a complete answer of the probe always has.
COMPLETE = ("window", "focus", "capture", "menu", "tooltip")


@functools.cache
def design():
    """The design the program was built with (design.json, named by
    VARNEL_DESIGN_JSON), read by the tests that compare against it."""
    path = os.environ.get("VARNEL_DESIGN_JSON")
    if not path:
        sys.exit("VARNEL_DESIGN_JSON names no design.json (ctest sets it)")
    return Design(path)


def __getattr__(name):
    # The figures are read when a test first asks for them: the benchmark's
    # soak uses the session alone.
    figures = {
        "CLIENT": lambda d: d.client,
        "LAYOUT": lambda d: {n: d.rects[n] for n in (d.label_name, *d.box_names)},
        "BOXES": lambda d: d.box_names,
    }
    if name in figures:
        return figures[name](design())
    raise AttributeError(name)


def find_program(name, fallback):
    found = shutil.which(name)
    if found:
        return found
    if os.access(fallback, os.X_OK):
        return fallback
    sys.exit(f"{name} is missing; scripts/test installs it")


WINE = find_program("wine64", "/usr/lib/wine/wine64")
WINESERVER = find_program("wineserver", "/usr/lib/wine/wineserver")


def wait_for(what, poll, timeout=TIMEOUT, step=0.1):
    """Polls until poll() gives something other than None or False."""
    return xsession.wait_for(what, poll, timeout, step)


def hex_text(text):
    """A text for the probe's command line: UTF-16 units as hex."""
    units = text.encode("utf-16-le")
    return "".join(f"{units[i + 1]:02X}{units[i]:02X}" for i in range(0, len(units), 2)) or "-"


def probe_act(session, *args):
    """Has varnel_probe act on the window; it returns once the window has
    handled the message."""
    result = subprocess.run([WINE, session.probe_exe, *args], env=session.env, capture_output=True,
                            timeout=TIMEOUT)
    if result.returncode != 0:
        raise AssertionError(f"varnel_probe {' '.join(args)} failed with {result.returncode}")


def check_region(problems, at, origin, offset, points, expected, what):
    wrong = {}
    for x, y in points:
        colour = at(origin[0] + offset[0] + x, origin[1] + offset[1] + y)
        if colour != expected:
            wrong[colour] = wrong.get(colour, 0) + 1
    if wrong:
        problems.append(f"column {what}: expected {expected}, found {wrong}")


def check_colours(problems, session, state, window_colour, tints):
    origin = state["window"][1][:2]
    session.park_pointer()
    at = session.screenshot()
    d = design()
    check_region(problems, at, origin, (0, 0), d.band_area, window_colour, "window")
    for name, tint in zip(d.box_names, tints):
        check_region(problems, at, origin, state[name][1][:2], d.box_corner_area, tint, f"tints, {name}")


def wineboot(session, *flags):
    """Runs wineboot in the session's prefix: None when it worked, else why not."""
    # Its messages go to a file: the services it starts inherit its
    # descriptors and would hold a pipe open for ever.
    messages = os.path.join(session.folder, "wineboot.txt")
    with open(messages, "wb") as out:
        try:
            status = subprocess.run([WINE, "wineboot", *flags], env=session.env, timeout=300,
                                    stdout=subprocess.DEVNULL, stderr=out).returncode
        except subprocess.TimeoutExpired:
            status = None
    if status == 0:
        return None
    with open(messages, "rb") as out:
        said = " | ".join(out.read().decode("utf-8", "replace").strip().splitlines()[-3:])
    what = " ".join(("wineboot", *flags))
    reason = f"{what} did not finish in 300 s" if status is None else f"{what} exited {status}"
    return f"{reason} ({said})" if said else reason


def make_prefix(session, prefix, attempts=3, template=False):
    """A new Wine prefix for `session`, with its wineserver kept running, or
    as a template, settled and with no server. wineboot has failed now and
    then on a loaded machine: each failure is told with its reason and the
    prefix is made again from nothing, a bounded number of times."""
    reasons = []
    for attempt in range(1, attempts + 1):
        shutil.rmtree(prefix, ignore_errors=True)
        os.makedirs(prefix)  # the server starts in it
        if not template:
            session.server = session.spawn([WINESERVER, "-f", "-p"])
        reason = wineboot(session, "--init")
        if reason is None and template:
            # The server ends once wineboot's services have, and writes the
            # registry as it goes: only then is the prefix whole to copy.
            try:
                subprocess.run([WINESERVER, "-w"], env=session.env, timeout=300)
            except subprocess.TimeoutExpired:
                reason = "the wineserver did not end in 300 s after wineboot"
        if reason is None and template and not os.path.isfile(os.path.join(prefix, "system.reg")):
            reason = "wineboot --init left no system.reg"
        if reason is None:
            return
        reasons.append(f"attempt {attempt}: {reason}")
        print(f"making the Wine prefix: {reasons[-1]}", file=sys.stderr)
        subprocess.run([WINESERVER, "-k"], env=session.env, stderr=subprocess.DEVNULL, timeout=TIMEOUT)
        if not template:
            session.end(session.server)
    raise AssertionError("could not make a Wine prefix: " + "; ".join(reasons))


class GaveUp(BaseException):
    """Not an Exception: run_checks, which fails one check on an exception
    and goes on, must let it through to end the whole run."""


def run_main(description, body, arguments=(), screen=lambda args: "1024x768x24"):
    """The one main of the runners under Wine: reads --program and --probe
    (and `arguments`, pairs of a flag and its add_argument options), starts a
    session on an X screen of screen(args), runs body(session, args), which
    gives the number of failures,
    and ends the session whatever happens: also on SIGTERM, and when the
    whole run passes BUDGET, where it fails with what it was doing rather
    than being killed by ctest."""
    parser = argparse.ArgumentParser(description=description.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--probe", required=True)
    for flag, options in arguments:
        parser.add_argument(flag, **options)
    args = parser.parse_args()

    def give_up(signum, _frame):
        raise GaveUp(f"ended by signal {signum}" if signum != signal.SIGALRM else
                     f"gave up after {BUDGET:.0f} s, under ctest's limit")

    for signum in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGALRM):
        signal.signal(signum, give_up)
    signal.setitimer(signal.ITIMER_REAL, BUDGET)
    session = Session(args.program, args.probe)
    try:
        session.start(screen(args))
        failures = body(session, args)
    except (GaveUp, AssertionError, subprocess.SubprocessError, OSError) as error:
        print(f"FAIL {type(error).__name__}: {error}", flush=True)
        failures = 1
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        for signum in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            signal.signal(signum, signal.SIG_IGN)  # the clean-up is not cut short in turn
        session.stop()
    return 1 if failures else 0


class Session(xsession.Session):
    """Xvfb, a Wine prefix and its wineserver, for the whole run."""

    def __init__(self, program, probe):
        super().__init__(prefix="varnel-wine-")
        self.program = program
        self.probe_exe = probe
        self.env.update(
            WINEPREFIX=os.path.join(self.folder, "prefix"),
            WINEDEBUG="-all",
            # No Mono or Gecko: nothing here needs them, and asking for them
            # would open dialogs.
            WINEDLLOVERRIDES="mscoree,mshtml=",
        )

    def start(self, screen="1024x768x24"):
        self.start_x(screen)
        prefix = self.env["WINEPREFIX"]
        if TEMPLATE:
            if not os.path.isfile(os.path.join(TEMPLATE, "system.reg")):
                raise AssertionError(f"the run's Wine prefix {TEMPLATE} is missing or unfinished (win32_prefix made it)")
            shutil.copytree(TEMPLATE, prefix, symlinks=True)
            self.server = self.spawn([WINESERVER, "-f", "-p"])
            # The prefix's services start here, with a bound of their own,
            # not inside the first thing a test times.
            reason = wineboot(self)
            if reason:
                raise AssertionError(f"starting the copied Wine prefix: {reason}")
        else:
            make_prefix(self, prefix)

    def restart_prefix(self):
        """Ends the prefix's processes and its server and starts them again,
        for settings Wine reads only when its desktop starts."""
        subprocess.run([WINESERVER, "-k"], env=self.env, stderr=subprocess.DEVNULL, timeout=TIMEOUT)
        self.end(self.server)
        self.server = self.spawn([WINESERVER, "-f", "-p"])
        reason = wineboot(self)
        if reason:
            raise AssertionError(f"starting the Wine prefix again: {reason}")

    def stop(self):
        # Ends the Windows processes of this prefix only (wineboot's services
        # among them), then what this run started, by pid.
        if hasattr(self, "server"):
            subprocess.run([WINESERVER, "-k"], env=self.env, stderr=subprocess.DEVNULL, timeout=TIMEOUT)
        super().stop()


    def run(self, *command, check=False):
        return super().run(*command, check=check)

    def probe(self, *args):
        """The window as varnel_probe reads it, or None when there is none
        or the answer is not whole (the window going, the probe cut short)."""
        try:
            result = subprocess.run([WINE, self.probe_exe, *args], env=self.env, capture_output=True,
                                    timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            return None
        if result.returncode != 0:
            return None
        window = {}
        for line in result.stdout.decode("utf-8").splitlines():
            fields = line.rstrip("\r").split("\t")
            if fields[0] in ("focus", "capture", "menu", "tooltip"):
                window[fields[0]] = fields[1]
                if len(fields) >= 3:
                    window[fields[0] + ".place"] = tuple(int(v) for v in fields[2].split())
                if len(fields) == 4:
                    window[fields[0] + ".text"] = fields[3]
            elif len(fields) >= 3:
                window[fields[0]] = (fields[1], tuple(int(v) for v in fields[2].split()))
                if len(fields) == 4:
                    window[fields[0] + ".selection"] = tuple(int(v) for v in fields[3].split())
        if not args and not all(name in window for name in COMPLETE):
            return None
        return window

    def state(self, what="the window's state"):
        """The probe's next complete answer, waited for: a test that reads a
        field of it never indexes an answer that was cut short."""
        return wait_for(what, self.probe)

    def probe_lines(self, *args):
        """varnel_probe's output lines split at the tabs, or None when there is no window."""
        result = subprocess.run([WINE, self.probe_exe, *args], env=self.env, capture_output=True, timeout=TIMEOUT)
        if result.returncode != 0:
            return None
        return [line.rstrip("\r").split("\t") for line in result.stdout.decode("utf-8").splitlines()]

    def park_pointer(self):
        """Moves the pointer to the screen's bottom-right corner, clear of
        every window, and gives a tooltip it left (the label's) the time to
        go, so that no tooltip covers the pixels read."""
        width, height = self.run("xdotool", "getdisplaygeometry").stdout.split()
        corner = (int(width) - 1, int(height) - 1)
        where = dict(line.split("=") for line in self.run("xdotool", "getmouselocation", "--shell").stdout.split())
        if (int(where["X"]), int(where["Y"])) == corner:
            return
        self.run("xdotool", "mousemove", *map(str, corner))
        time.sleep(0.6)

    def screenshot(self):
        """The whole screen as a function (x, y) -> (r, g, b)."""
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, check=True, timeout=TIMEOUT).stdout
        # The header ends at the one blank after the largest value: the
        # pixels may begin with bytes that split() would take for blanks.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        width, maxval, pixels = int(header[1]), int(header[3]), ppm[header.end():]
        assert maxval == 255, "expected an 8-bit screenshot"

        def at(x, y):
            i = (y * width + x) * 3
            return tuple(pixels[i : i + 3])

        return at

    def launch(self, locale=None, arguments=()):
        """The program in a window, started with `arguments`, under a Unix
        locale of its own if given: Wine takes each process's display
        language from LC_ALL, which it reads even where the locale is not
        generated (LANG it reads only where it is)."""
        env = dict(self.env, LC_ALL=locale) if locale else self.env
        # Once in a few hundred launches on a loaded machine, a Wine process
        # shows no window for minutes; a second launch has always shown one.
        # Said in the output, so that a launch that keeps failing is seen.
        for attempt in (1, 2):
            process = self.spawn([WINE, self.program, *arguments], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
            try:
                return Window(self, process)
            except AssertionError:
                process.kill()
                process.wait(timeout=TIMEOUT)
                self.processes.remove(process)
                if attempt == 2:
                    raise
                print(f"note: no window after {6 * TIMEOUT:.0f} s; the program is started again", flush=True)


class Window:
    def __init__(self, session, process):
        self.session = session
        self.process = process
        # A launch starts a Wine process and each probe another: on a busy
        # machine the window can take longer than any one thing inside it
        # (once over a minute, beside a run's heaviest tests).
        self.state = wait_for("the window", lambda: self._probe_complete(), timeout=6 * TIMEOUT)
        found = session.run("xdotool", "search", "--onlyvisible", "--name", "^Varnel$")
        self.xid = found.stdout.split()[0]

    def _probe_complete(self):
        state = self.session.probe()
        d = design()
        return state if state and all(name in state for name in ("window", "focus", d.label_name, *d.box_names)) else None

    def keys(self, keys):
        self.session.run("xdotool", "windowfocus", "--sync", self.xid)
        if keys:
            self.session.run("xdotool", "key", "--delay", "40", *keys)

    def click(self, x, y, button=1):
        """Clicks at a point of the client area. The pointer moves without
        --sync, which would hang on a pointer that is already there."""
        left, top = self.state["window"][1][:2]
        self.session.run("xdotool", "mousemove", str(left + x), str(top + y))
        time.sleep(0.2)
        self.session.run("xdotool", "click", str(button))

    def texts(self):
        state = self.session.state("the window's texts")
        return tuple(state[name][0] for name in design().box_names), state[design().label_name][0]

    def close(self):
        self.session.probe("close")
        try:
            self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.session.processes.remove(self.process)
