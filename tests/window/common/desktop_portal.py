"""Debian's desktop portal frontend (xdg-desktop-portal) on the test's own
session bus, in front of a backend of the test's own that answers the
colour picks as told. Between the program and the backend sits the real
frontend, with its request objects, its Close and its timing.

The frontend finds backends by the .portal files in one folder: here only
this backend's, in a folder of the run's own (XDG_DESKTOP_PORTAL_DIR), chosen
for a desktop name of our own (UseIn and, for frontends that read one,
portals.conf under a config folder of the run's own). The bus is the test's
(tests/window/common/xsession.py writes its configuration), which activates
nothing: the permission store and the document portal the frontend asks for
are simply not there, as it allows.

As a command, `desktop_portal.py [--version N] [--no-access] ANSWER...` takes
the backend's name, starts the frontend, prints "ready" once the frontend
owns org.freedesktop.portal.Desktop, and then one line per event:
  pick N parent=P   the N-th PickColor reached the backend, for window P;
  answered N ...    its answer went back to the frontend;
  closed N          the frontend closed its request (the program gave it up);
  left N            the backend left the bus on it, unanswered;
  frontend gone / frontend ready   after a command on stdin.
The n-th pick gets the n-th ANSWER, the last once they run out:
  colour:R,G,B      a colour, channels 0..1 as the desktop sends them;
  empty             success, with no colour in it;
  cancel            the user cancelled (response 1);
  error             the backend's call fails with a D-Bus error;
  never             never answered;
  late:R,G,B        the colour, once the program gave this pick up: as the
                    frontend closes the request (which the frontend then
                    drops), or five seconds after the next pick reached
                    the backend where no close ever comes;
  leave             the backend leaves the bus, unanswered.
--version is what the backend's Screenshot interface reports; below 2 it
has no PickColor, as such backends had not (the frontend reports a version
of its own); --no-access leaves the permission dialog ("Access") out of
the .portal file, and with it the frontend offers no Screenshot at all.
Commands on stdin, one a line: "frontend stop" ends the frontend (by its
pid; the portal leaves the bus), "frontend start" starts it again. At the
end of stdin, or on SIGTERM, the frontend is ended by its pid and the
backend leaves. With VARNEL_PORTAL_LOG set, the frontend's own verbose log
is copied there at the end."""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

FRONTEND = "/usr/libexec/xdg-desktop-portal"
BACKEND_NAME = "org.freedesktop.impl.portal.desktop.varneltest"
DESKTOP = "varnel-test"
PATH = "/org/freedesktop/portal/desktop"
SCREENSHOT = "org.freedesktop.impl.portal.Screenshot"
ACCESS = "org.freedesktop.impl.portal.Access"
TIMEOUT = 10.0  # seconds for the frontend to show; never a measure of speed


def parse_answers(words):
    """The answers as (kind, colour); a word not understood stops the run,
    so that no row is left unplayed by a typo."""
    answers = []
    for word in words:
        kind, _, rest = word.partition(":")
        colour = None
        if kind in ("colour", "late"):
            colour = tuple(float(v) for v in rest.split(","))
            if len(colour) != 3:
                sys.exit(f"desktop_portal.py: {word}: three channels wanted")
        elif kind not in ("empty", "cancel", "error", "never", "leave") or rest:
            sys.exit(f"desktop_portal.py: {word}: not an answer")
        answers.append((kind, colour))
    if not answers:
        sys.exit("desktop_portal.py: no answers")
    return answers


def portal_file(folder, access):
    """The one backend the frontend may use, and only in our desktop."""
    portals = os.path.join(folder, "portals")
    os.makedirs(portals, exist_ok=True)
    interfaces = [SCREENSHOT] + ([ACCESS] if access else [])
    with open(os.path.join(portals, "varneltest.portal"), "w", encoding="utf-8") as file:
        file.write(f"[portal]\nDBusName={BACKEND_NAME}\nInterfaces={';'.join(interfaces)};\nUseIn={DESKTOP}\n")
    config = os.path.join(folder, "config", "xdg-desktop-portal")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, f"{DESKTOP}-portals.conf"), "w", encoding="utf-8") as file:
        file.write("[preferred]\ndefault=varneltest\n")
    return portals, os.path.dirname(config)


def frontend_env(folder, portals, config):
    env = dict(os.environ)
    env.update({
        "XDG_DESKTOP_PORTAL_DIR": portals,
        "XDG_CURRENT_DESKTOP": DESKTOP,
        "XDG_CONFIG_HOME": config,
        "XDG_DATA_HOME": os.path.join(folder, "data"),
        # Its settings in memory: no dconf to be asked over the bus.
        "GSETTINGS_BACKEND": "memory",
        "GIO_USE_VFS": "local",
        # Nothing of the machine's system bus either (power, network,
        # realtime scheduling are asked there).
        "DBUS_SYSTEM_BUS_ADDRESS": "unix:path=" + os.path.join(folder, "no-system-bus"),
    })
    return env


class Portal:
    """This script run by a test: `spawn(command, **popen_options)` starts
    it (in the test's world, as the test's user) and gives the process,
    which the test's world ends by its pid as it ends everything it
    started; stop() ends it first, so that the frontend goes with it."""

    def __init__(self, spawn, answers, python="/usr/bin/python3"):
        # The source goes on the command line, not the file's path: the
        # test's user may be one that cannot read the checkout (a clone in
        # a folder only its owner may enter).
        with open(__file__, encoding="utf-8") as source:
            code = source.read()
        self.process = spawn([python, "-c", code, *answers], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.lines = []
        self.pending = b""
        if not self.wait_for("ready"):
            raise AssertionError(f"the desktop portal did not start: {self.lines}")

    def saw(self, start):
        return any(line.startswith(start) for line in self.lines)

    def wait_for(self, start, timeout=TIMEOUT):
        """Whether a line starting so came within the time; every line read
        on the way is kept."""
        deadline = time.monotonic() + timeout
        while not self.saw(start):
            left = deadline - time.monotonic()
            if left <= 0 or self.process.stdout.closed:
                return False
            ready, _, _ = select.select([self.process.stdout], [], [], left)
            if not ready:
                return False
            chunk = os.read(self.process.stdout.fileno(), 4096)
            if not chunk:
                self.process.stdout.close()
                return self.saw(start)
            self.pending += chunk
            *complete, self.pending = self.pending.split(b"\n")
            self.lines += [line.decode().strip() for line in complete if line.strip()]
        return True

    def send(self, command):
        self.process.stdin.write(command.encode() + b"\n")
        self.process.stdin.flush()

    def stop(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def main():
    if not os.access(FRONTEND, os.X_OK):
        sys.exit(f"desktop_portal.py: {FRONTEND} is missing: the [test] packages of scripts/packages.txt bring it")
    try:
        import dbus
        import dbus.mainloop.glib
        import dbus.service
        from gi.repository import GLib
    except ImportError as error:
        sys.exit(f"desktop_portal.py: {error}: the [test] packages of scripts/packages.txt bring it")

    args = sys.argv[1:]
    version, access = 2, True
    while args and args[0].startswith("--"):
        option = args.pop(0)
        if option == "--version":
            version = int(args.pop(0))
        elif option == "--no-access":
            access = False
        else:
            sys.exit(f"desktop_portal.py: {option}: no such option")
    answers = parse_answers(args)

    def say(line):
        print(line, flush=True)

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    # A connection of our own, so that leaving the bus closes it.
    bus = dbus.bus.BusConnection(os.environ["DBUS_SESSION_BUS_ADDRESS"])
    loop = GLib.MainLoop()
    calls = 0
    # The requests answered late, waiting for the next pick.
    late = []

    class ImplRequest(dbus.service.Object):
        """The backend's side of one request: the frontend closes it here
        when the program gives the pick up."""

        def __init__(self, number, handle):
            super().__init__(bus, handle)
            self.number = number
            self.late = None  # the late answer, sent once

        def answer_late(self):
            if self.late:
                answer, self.late = self.late, None
                answer()
            return False

        @dbus.service.method("org.freedesktop.impl.portal.Request", in_signature="", out_signature="")
        def Close(self):
            say(f"closed {self.number}")
            self.answer_late()
            try:
                self.remove_from_connection()
            except LookupError:
                pass  # answered already

    class Backend(dbus.service.Object):
        @dbus.service.method(SCREENSHOT, in_signature="ossa{sv}", out_signature="ua{sv}")
        def Screenshot(self, handle, app_id, parent_window, options):
            return dbus.UInt32(2), dbus.Dictionary({}, signature="sv")

        @dbus.service.method(SCREENSHOT, in_signature="ossa{sv}", out_signature="ua{sv}",
                             async_callbacks=("reply", "fail"))
        def PickColor(self, handle, app_id, parent_window, options, reply, fail):
            nonlocal calls
            calls += 1
            number = calls
            kind, colour = answers[min(number, len(answers)) - 1]
            say(f"pick {number} parent={parent_window or '-'}")
            if version < 2:
                say(f"answered {number} as unknown to version {version}")
                raise dbus.exceptions.DBusException("PickColor came with version 2",
                                                    name="org.freedesktop.DBus.Error.UnknownMethod")
            request = ImplRequest(number, handle)

            def answer():
                if kind == "error":
                    fail(dbus.exceptions.DBusException("the picker broke", name="org.freedesktop.DBus.Error.Failed"))
                    say(f"answered {number} error")
                    return False
                response = {"cancel": 1}.get(kind, 0)
                results = {"color": dbus.Struct(colour, signature="ddd")} if colour else {}
                reply(dbus.UInt32(response), dbus.Dictionary(results, signature="sv"))
                say(f"answered {number} {kind} response={response}")
                try:
                    request.remove_from_connection()
                except LookupError:
                    pass  # closed by the frontend already
                return False

            for earlier in late:
                GLib.timeout_add(5000, earlier.answer_late)
            late.clear()
            if kind == "never":
                return
            if kind == "leave":
                say(f"left {number}")
                bus.close()
                return
            if kind == "late":
                request.late = answer
                late.append(request)
            else:
                answer()

        @dbus.service.method(ACCESS, in_signature="osssssa{sv}", out_signature="ua{sv}")
        def AccessDialog(self, handle, app_id, parent_window, title, subtitle, body, options):
            say(f"access asked for {app_id or '-'}")
            return dbus.UInt32(0), dbus.Dictionary({}, signature="sv")

        @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
        def Get(self, interface, name):
            if interface == SCREENSHOT and name == "version":
                return dbus.UInt32(version)
            raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus.Error.InvalidArgs")

        @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
        def GetAll(self, interface):
            return dbus.Dictionary({"version": dbus.UInt32(version)} if interface == SCREENSHOT else {},
                                   signature="sv")

    Backend(bus, PATH)
    # The backend is there before the frontend looks for it: the frontend
    # reads its version once, at start.
    bus.request_name(BACKEND_NAME, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)

    folder = tempfile.mkdtemp(prefix="varnel-portal-")
    portals, config = portal_file(folder, access)
    env = frontend_env(folder, portals, config)
    log_path = os.path.join(folder, "frontend.log")
    frontend = None

    context = GLib.MainContext.default()

    def settle(done):
        """Runs the backend while waiting: the frontend asks it for its
        version as it starts. Whether done() came true in time."""
        deadline = time.monotonic() + TIMEOUT
        while not done():
            if time.monotonic() > deadline:
                return False
            while context.iteration(False):
                pass
            time.sleep(0.02)
        return True

    def owned():
        try:
            return bool(dbus.Interface(bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"),
                                       "org.freedesktop.DBus").NameHasOwner("org.freedesktop.portal.Desktop"))
        except dbus.exceptions.DBusException:
            return False

    def start_frontend():
        nonlocal frontend
        log = open(log_path, "a")
        frontend = subprocess.Popen([FRONTEND, "--verbose"], env=env, stdin=subprocess.DEVNULL, stdout=log,
                                    stderr=subprocess.STDOUT)
        if not settle(lambda: frontend.poll() is not None or owned()) or frontend.poll() is not None:
            with open(log_path, encoding="utf-8", errors="replace") as file:
                sys.exit("desktop_portal.py: the frontend did not take the portal's name:\n" + file.read())

    def stop_frontend():
        nonlocal frontend
        if frontend and frontend.poll() is None:
            frontend.terminate()
            try:
                frontend.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                frontend.kill()
                frontend.wait()
        frontend = None

    def command(source, condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        if line.strip() == "frontend stop":
            stop_frontend()
            say("frontend gone" if settle(lambda: not owned()) else "frontend still on the bus")
        elif line.strip() == "frontend start":
            start_frontend()
            say("frontend ready")
        elif line.strip():
            say(f"not a command: {line.strip()}")
        return True

    def stopped():
        loop.quit()
        return False

    # GLib's own handler: a Python one would wait for the loop to return.
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        GLib.unix_signal_add(GLib.PRIORITY_HIGH, number, stopped)
    try:
        start_frontend()
        say("ready")
        GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, command)
        loop.run()
    finally:
        stop_frontend()
        if os.environ.get("VARNEL_PORTAL_LOG"):
            shutil.copy(log_path, os.environ["VARNEL_PORTAL_LOG"])
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
