"""The world a scripted test runs the program in, and nothing of the machine's
desktop: an X server of its own (Xvfb, which picks a free display), a
runtime folder of its own, a data folder of its own (XDG_DATA_HOME, where
the kept colours are stored), and where the test asks for one a session bus
of its own.

That bus runs on a configuration written here whose only service folder is
the test's own, empty unless the test puts a service there, so nothing
installed on the machine (a desktop portal, say) is ever started on it. The
accessibility bus is started on it explicitly: at-spi-bus-launcher, which
owns org.a11y.Bus on the session bus (where Qt and the AT-SPI library ask
for the accessibility bus's address), and the registry, started by us and
not left to be activated. Every process is ended by its pid, the last
started first.

As a command, `xsession.py [--x] [--bus] [--accessibility] -- COMMAND...`
runs COMMAND in such a world and exits with its status; stopped (ctest's
timeout, Ctrl+C), it ends COMMAND and the world all the same. With --x,
VARNEL_OWN_X holds the display too, so that a shell script can tell the
session's X server from one it merely inherited.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 10.0  # seconds for any one thing to show; never a measure of speed
AT_SPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
AT_SPI_REGISTRY = "/usr/libexec/at-spi2-registryd"

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <servicedir>{services}</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


def wait_for(what, poll, timeout=TIMEOUT, step=0.05):
    """What poll() gives once it gives something other than None or False."""
    deadline = time.monotonic() + timeout
    while True:
        value = poll()
        if value is not None and value is not False:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(step)


class Window:
    """A program's window on the session's X server: its process, its X id,
    and the client area's top-left on the screen."""

    def __init__(self, session, process, xid):
        self.session = session
        self.process = process
        self.xid = xid
        info = session.run("xwininfo", "-id", xid).stdout
        field = lambda name: int(info.split(name + ":")[1].split()[0])  # noqa: E731
        self.left, self.top = field("Absolute upper-left X"), field("Absolute upper-left Y")

    def close(self):
        self.session.end(self.process)


class Session:
    def __init__(self, prefix="varnel-"):
        self.folder = tempfile.mkdtemp(prefix=prefix)
        self.processes = []
        self.env = dict(os.environ)
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = runtime
        # The kept colours of the user who runs the tests stay theirs. In
        # memory where the machine has it: every colour kept is flushed, and
        # beside a run's store tests a flush on the disk once held the
        # window past the accessibility bus's time-out for an answer.
        memory = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None
        self.data = tempfile.mkdtemp(prefix=prefix + "data-", dir=memory)
        self.env["XDG_DATA_HOME"] = self.data
        # Until the test starts a bus of its own, a program finds none,
        # rather than the desktop's the test was started from.
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.folder, "no-bus")
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self.own_display = False

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    def export(self):
        """Makes this process a client of the session too, as a test that
        reads the window over AT-SPI from Python is."""
        os.environ.clear()
        os.environ.update(self.env)

    def start_x(self, screen="1024x768x24", *more_screens):
        """An X server with one screen, or with X screens 1, 2... too."""
        read_end, write_end = os.pipe()
        screens = [arg for number, size in enumerate((screen, *more_screens)) for arg in ("-screen", str(number), size)]
        # -noreset: the server would reset whenever its last client leaves,
        # as it does between two programs started in turn.
        self.spawn(["Xvfb", "-displayfd", str(write_end), *screens, "-dpi", "96",
                    "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            number = displayfd.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start")
        self.env["DISPLAY"] = self.env["VARNEL_OWN_X"] = f":{number}"
        self.own_display = True
        # An X session: no Wayland display of the desktop around the test.
        for name in ("WAYLAND_DISPLAY", "XDG_SESSION_TYPE"):
            self.env.pop(name, None)

    def start_bus(self):
        services = os.path.join(self.folder, "services")
        os.mkdir(services)
        config = os.path.join(self.folder, "bus.conf")
        with open(config, "w", encoding="utf-8") as file:
            file.write(BUS_CONFIG.format(folder=self.folder, services=services))
        read_end, write_end = os.pipe()
        self.spawn(["dbus-daemon", f"--config-file={config}", "--nofork", f"--print-address={write_end}"],
                   pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as printed:
            address = printed.readline().strip()
        if not address:
            raise AssertionError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.services = services
        # The bus itself is all it may start.
        listed = self.run("dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus", "/",
                          "org.freedesktop.DBus.ListActivatableNames").stdout.split()
        if [name for name in listed if name not in ("array", "[", "]")] != ["org.freedesktop.DBus"]:
            raise AssertionError(f"the test's session bus would start {listed}")

    def has_owner(self, name, bus="--session"):
        reply = subprocess.run(["dbus-send", bus, "--print-reply=literal", "--dest=org.freedesktop.DBus", "/",
                                "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                               env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        return reply.returncode == 0 and reply.stdout.split()[-1:] == ["true"]

    def start_accessibility(self):
        """The accessibility bus and its registry, on the session bus
        start_bus started."""
        # A desktop's settings (dconf) would be asked over the bus, which
        # has none: the launcher's few reads take the defaults in memory.
        launcher_env = dict(self.env, GSETTINGS_BACKEND="memory")
        if not self.own_display:
            # The launcher marks the X server's root window with the bus's
            # address: never a display the test did not start.
            for name in ("DISPLAY", "WAYLAND_DISPLAY"):
                launcher_env.pop(name, None)
        self.spawn([AT_SPI_LAUNCHER, "--launch-immediately"], env=launcher_env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the accessibility bus's launcher", lambda: self.has_owner("org.a11y.Bus"))
        reply = wait_for("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, text=True, timeout=TIMEOUT).stdout.strip())
        address = reply.strip()
        self.spawn([AT_SPI_REGISTRY], env=dict(self.env, AT_SPI_BUS_ADDRESS=address, GSETTINGS_BACKEND="memory"),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the accessibility registry",
                 lambda: self.has_owner("org.a11y.atspi.Registry", bus=f"--bus={address}"))

    def spawn(self, command, env=None, **kwargs):
        process = subprocess.Popen(command, env=self.env if env is None else env, **kwargs)
        self.processes.append(process)
        return process

    def end(self, process):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if process in self.processes:
            self.processes.remove(process)

    def stop(self):
        for process in reversed(list(self.processes)):
            self.end(process)
        shutil.rmtree(self.folder, ignore_errors=True)
        shutil.rmtree(self.data, ignore_errors=True)

    def run(self, *command, check=True):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=TIMEOUT, check=check)

    def open_window(self, command, title, env=None, **kwargs):
        """Starts the program and waits for its shown window named `title`,
        then gives it the keyboard focus (no window manager here: a window
        that is not focused gets no keys)."""
        process = self.spawn(command, env=env, **kwargs)

        def shown():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid), "--name",
                                    f"^{re.escape(title)}$"], env=self.env, capture_output=True, text=True)
            if process.poll() is not None:
                raise AssertionError(f"{command[0]} ended with {process.returncode} before its window showed")
            return found.stdout.split()[0] if found.stdout.split() else None

        xid = wait_for("the window", shown)
        self.run("xdotool", "windowfocus", "--sync", xid)
        return Window(self, process, xid)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--x", action="store_true", help="an X server of its own (DISPLAY)")
    parser.add_argument("--bus", action="store_true", help="a session bus of its own")
    parser.add_argument("--accessibility", action="store_true", help="and the accessibility bus on it")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command")

    def stopped(number, frame):
        raise SystemExit(128 + number)

    # Stopped, the session still ends the command and everything it started.
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, stopped)
    with Session() as session:
        try:
            if args.x:
                session.start_x()
            if args.bus or args.accessibility:
                session.start_bus()
            if args.accessibility:
                session.start_accessibility()
            process = session.spawn(command)
        except (AssertionError, OSError, subprocess.SubprocessError) as error:
            print(f"xsession.py: the world for {command[0]} did not start: {error}", file=sys.stderr)
            return 1
        status = process.wait()
        # Ended by a signal, as a shell reports it.
        return 128 - status if status < 0 else status


if __name__ == "__main__":
    sys.exit(main())
