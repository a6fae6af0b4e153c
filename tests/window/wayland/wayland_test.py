"""The built program natively on Wayland: a headless sway, the program with
only WAYLAND_DISPLAY, keys from wtype, pixels from grim. One fresh window per
row of the shared table; the band and the tints must show the code each row
ends with, and the window must carry its desktop entry's id, its title and
its fixed size. Usage: wayland_test.py [--portal] VARNEL_BINARY CASES_TSV DESIGN_JSON

With --portal, instead of the table: `varnel --pick` through Debian's desktop
portal frontend and a backend of the test's own
(tests/window/common/desktop_portal.py), on a session bus of the test's own
whose configuration (tests/window/common/xsession.py's) activates nothing.

sway refuses to run as root: as root, the test runs the compositor, the
program and the tools as a dedicated unprivileged user it creates."""

import fcntl
import json
import os
import pwd
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from design import Design  # noqa: E402
from desktop_portal import Portal  # noqa: E402
from xsession import BUS_CONFIG  # noqa: E402

PORTAL = sys.argv[1:2] == ["--portal"]
if PORTAL:
    sys.argv.pop(1)
PROGRAM, CASES, DESIGN = os.path.abspath(sys.argv[1]), sys.argv[2], Design(sys.argv[3])
USER = "varnel-wayland"
APP_ID = "org.varnel.Varnel"
# The middle of each box's top edge, where the focus frame shows.
EDGES = [(x + width // 2, y) for x, y, width, _ in DESIGN.boxes]
# Fusion's selection colour: Tab selects the new box's whole text. The focus
# frame cannot tell where the focus is here: wtype's keyboard takes the
# window's activation, and with it the frame.
SELECTION = (48, 140, 198)
# Keypad keys with Num Lock off give these symbols; wtype sends symbols, so
# the row's Num Lock picks which one the key makes.
KEYPAD_OFF = ["KP_Insert", "KP_End", "KP_Down", "KP_Next", "KP_Left",
              "KP_Begin", "KP_Right", "KP_Home", "KP_Up", "KP_Prior"]
MODIFIERS = {"shift": ("Shift_L", "shift"), "ctrl": ("Control_L", "ctrl"), "alt": ("Alt_L", "alt")}
# What this path cannot carry; every row it leaves out is reported.
LEFT_OUT = {
    "clip": "no clipboard tool in the test's session",
    "paste": "wtype has no pointer to open the box's menu",
    "write": "no assistive tool in the compositor's session",
}

processes = []
work = tempfile.mkdtemp(prefix="varnel-wayland-")


def as_user():
    """The command prefix and the uid that run a process as the test's user."""
    if os.geteuid() != 0:
        return [], os.getuid(), os.getgid()
    with open("/tmp/varnel-wayland-user.lock", "w") as lock:
        # Other tests may create the user at the same moment.
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            entry = pwd.getpwnam(USER)
        except KeyError:
            subprocess.run(["useradd", "--system", "--user-group", "--no-create-home",
                            "--home-dir", "/nonexistent", "--shell", "/usr/sbin/nologin", USER],
                           check=True)
            entry = pwd.getpwnam(USER)
    uid, gid = entry.pw_uid, entry.pw_gid
    return ["setpriv", f"--reuid={uid}", f"--regid={gid}", "--clear-groups"], uid, gid


PREFIX, UID, GID = as_user()
RUNTIME = os.path.join(work, "runtime")
os.mkdir(RUNTIME, 0o700)
os.chown(work, UID, GID)
os.chown(RUNTIME, UID, GID)
BASE_ENV = {"PATH": "/usr/bin:/bin", "HOME": RUNTIME, "XDG_RUNTIME_DIR": RUNTIME, "LANG": "C.UTF-8"}


def sanitizer_env():
    """The sanitizers' options, with reports written where the test's user
    can write; they are copied back to where the build wants them. The
    leak suppressions are copied too: the checkout may sit in a folder only
    its owner can enter, and a sanitizer that cannot read them aborts the
    program at exit."""
    env, back = {}, None
    for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        value = os.environ.get(name)
        if value is None:
            continue
        match = re.search(r"log_path=([^:]*)", value)
        if match:
            back = os.path.dirname(match.group(1))
            value = value.replace(match.group(0), f"log_path={work}/report")
        match = re.search(r"suppressions=([^:]*)", value)
        if match:
            copy = os.path.join(work, os.path.basename(match.group(1)))
            shutil.copy(match.group(1), copy)
            os.chmod(copy, 0o644)
            value = value.replace(match.group(0), f"suppressions={copy}")
        env[name] = value
    return env, back


SANITIZERS, REPORTS_BACK = sanitizer_env()


def start(command, env, log):
    # setpriv execs the command: the pid is the program's own.
    process = subprocess.Popen(PREFIX + command, env={**BASE_ENV, **env},
                               stdout=log, stderr=subprocess.STDOUT, cwd=RUNTIME)
    processes.append(process)
    return process


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    processes.remove(process)


def run(command, env):
    return subprocess.run(PREFIX + command, env={**BASE_ENV, **env}, check=True,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=RUNTIME, timeout=30).stdout


def start_sway():
    config = os.path.join(work, "sway.conf")
    with open(config, "w") as f:
        f.write("output HEADLESS-1 resolution 640x480 position 0,0\n")
    os.chmod(config, 0o644)
    log = open(os.path.join(work, "sway.log"), "w")
    sway = start(["sway", "-c", config], {"WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
                                          "WLR_RENDERER": "pixman"}, log)
    for _ in range(200):
        names = os.listdir(RUNTIME)
        display = [n for n in names if re.fullmatch(r"wayland-\d+", n)]
        ipc = [n for n in names if n.startswith("sway-ipc.")]
        if display and ipc:
            return {"WAYLAND_DISPLAY": display[0], "SWAYSOCK": os.path.join(RUNTIME, ipc[0])}
        if sway.poll() is not None:
            break
        time.sleep(0.05)
    sys.exit("sway did not start:\n" + open(log.name).read())


def windows(session):
    """(app_id, title, pid, content size) of every window sway shows."""
    found = []

    def walk(node):
        if node.get("pid"):
            rect = node.get("window_rect", {})
            found.append((node.get("app_id"), node.get("name"), node["pid"],
                          (rect.get("width"), rect.get("height"))))
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            walk(child)

    walk(json.loads(run(["swaymsg", "-t", "get_tree"], session)))
    return found


class Shot:
    """One screenshot of the whole output, and the client area's place in it,
    found by the label's lavender: what Qt draws around the client area (its
    own title bar on Wayland) is not ours to measure."""

    def __init__(self, session):
        data = run(["grim", "-t", "ppm", "-"], session)
        fields = data.split(maxsplit=4)
        assert fields[0] == b"P6" and fields[3] == b"255", "grim gave no 8-bit PPM"
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = fields[4]
        self.origin = self.find(DESIGN.label_background)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def find(self, colour):
        needle = bytes(colour)
        for y in range(self.height):
            row = self.pixels[y * self.width * 3:(y + 1) * self.width * 3]
            at = row.find(needle)
            while at != -1 and at % 3:
                at = row.find(needle, at + 1)
            if at != -1:
                return at // 3, y
        return None

    def client(self, x, y):
        return self.pixel(self.origin[0] + x, self.origin[1] + y)

    def focus_colour(self, box):
        return self.client(*EDGES[box])

    def selected(self):
        """The boxes that show a selection, anywhere inside their frames."""
        return [box for box, (left, top, width, height) in enumerate(DESIGN.boxes)
                if any(self.client(x, y) == SELECTION for y in range(top + 1, top + height - 1)
                       for x in range(left + 1, left + width - 1))]


def wtype_arguments(keys):
    arguments, numlock = [], False
    for key in keys.split():
        if key in ("numlock:on", "numlock:off"):
            numlock = key == "numlock:on"
            continue
        *mods, name = key.split("+")
        keypad = re.fullmatch(r"KP_(\d)", name)
        if keypad and not numlock:
            name = KEYPAD_OFF[int(keypad.group(1))]
        # A modifier goes down as a key of its own first, as on a keyboard.
        for mod in mods:
            arguments += ["-P", MODIFIERS[mod][0], "-M", MODIFIERS[mod][1]]
        arguments += ["-k", name]
        for mod in reversed(mods):
            arguments += ["-m", MODIFIERS[mod][1], "-p", MODIFIERS[mod][0]]
    return arguments


def left_out(keys):
    for key in keys.split():
        kind = key.split(":", 1)[0]
        if kind in LEFT_OUT and ":" in key:
            return LEFT_OUT[kind]
    return None


def wait_for(read, tries=100, step=0.05):
    for _ in range(tries):
        value = read()
        if value:
            return value
        time.sleep(step)
    return None


def main():
    for tool in ("sway", "swaymsg", "grim", "wtype"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is missing")
    session = start_sway()
    if PORTAL:
        return portal_picks(session)
    failures, rows, skipped = [], 0, []
    with open(CASES, encoding="utf-8") as table:
        lines = [line.rstrip("\n").split("\t") for line in table if line.strip() and not line.startswith("#")]
    for name, keys, text1, text2, text3, code, *_ in lines:
        keys = "" if keys == "-" else keys  # nothing done: the window as it opens
        why = left_out(keys)
        if why:
            skipped.append(f"{name}: {why}")
            continue
        rows += 1
        problem = run_row(session, keys, code)
        if problem:
            failures.append(f"FAIL {name}: {problem}")
            print(failures[-1], file=sys.stderr)
        else:
            print(f"PASS {name} ({keys} -> {text1} {text2} {text3}, band and tints of {code})")
    for row in skipped:
        print(f"LEFT OUT {row}")
    if rows == 0:
        sys.exit(f"no rows in {CASES}")
    print(f"{rows} rows, {len(failures)} failed, {len(skipped)} left out")
    return 1 if failures else 0


def run_row(session, keys, code):
    log = open(os.path.join(work, "app.log"), "w")
    # Only WAYLAND_DISPLAY: no DISPLAY, no platform chosen for Qt.
    app = start([PROGRAM], {"WAYLAND_DISPLAY": session["WAYLAND_DISPLAY"], **SANITIZERS}, log)
    try:
        mine = wait_for(lambda: app.poll() is not None or [w for w in windows(session) if w[2] == app.pid])
        if mine is True:
            mine = None
        if not mine:
            return "the window did not open:\n" + open(log.name).read()
        app_id, title, _, size = mine[0]
        if (app_id, title, size) != (APP_ID, DESIGN.title, DESIGN.client):
            return f"window is {app_id!r} {title!r} {size}, expected {APP_ID!r} {DESIGN.title!r} {DESIGN.client}"

        # At open Text1 has the focus: its frame's colour is the focused one.
        def opened():
            shot = Shot(session)
            return shot.origin and shot.focus_colour(0) != shot.focus_colour(1) and shot
        if not wait_for(opened):
            return "Text1 never showed the focus"

        # One or two Tabs more, to a box other than Text1 and other than where
        # the row leaves the focus: once its text shows selected, every key
        # before them has been handled and painted.
        moves = keys.split()
        where = (moves.count("Tab") - moves.count("shift+Tab")) % 3
        extra = 2 if (where + 1) % 3 == 0 else 1
        target = (where + extra) % 3
        # wtype gives the window a new keymap with every call, and the first
        # key after it can be lost: a Shift first, which changes nothing in a
        # fresh window, and a pause.
        run(["wtype", "-d", "40", "-k", "Shift_L", "-s", "300"] + wtype_arguments(keys) + ["-k", "Tab"] * extra,
            session)
        previous = None
        for _ in range(100):
            shot = Shot(session)
            if shot.origin and shot.selected() == [target] and previous == shot.pixels:
                break
            previous = shot.pixels
            time.sleep(0.1)
        else:
            return f"the focus never reached box {target + 1}"

        r, g, b = (int(code[i:i + 2], 16) for i in (0, 2, 4))
        expected = [(r, g, b), (r, 0, 0), (0, g, 0), (0, 0, b)]
        actual = [shot.client(*DESIGN.band_spot)] + [shot.client(*spot) for spot in DESIGN.box_spots]
        wrong = [f"{what} is {a}, expected {e}" for what, a, e in
                 zip(("window", "Text1", "Text2", "Text3"), actual, expected) if a != e]
        return "; ".join(wrong)
    finally:
        stop(app)


# `varnel --pick` arguments, the backend's answers, what the test does once
# the pick reached the backend, and the status, stdout and (where not None)
# the whole stderr the pick ends with. 64, 128 and 192 of 255 are sent as
# the desktop sends them.
BLUE = "colour:0.250980392,0.501960784,0.752941176"
# No program without a window can hold a Wayland clipboard: said, after the
# colour printed.
NOT_COPIED = "varnel: the colour is not on the clipboard: on Wayland no program without a window can hold it\n"
PORTAL_ROWS = [
    ("a colour picked", ["--format=hex"], [BLUE], None, 0, "#4080C0\n", None),
    ("in the form asked for", ["--format=rgb"], [BLUE], None, 0, "rgb(64, 128, 192)\n", None),
    ("cancelled by the user", ["--format=hex"], ["cancel"], None, 1, "", None),
    ("the desktop's picker failed", ["--format=hex"], ["error"], None, 1, "", None),
    ("the desktop's side leaves the bus", ["--format=hex"], ["leave"], None, 1, "", None),
    ("the portal leaves the bus", ["--format=hex"], ["never"], "frontend stop", 1, "", None),
    ("a copy asked for", ["--copy", "--format=rgb"], [BLUE], None, 3, "rgb(64, 128, 192)\n", NOT_COPIED),
    ("a copy cancelled", ["--copy"], ["cancel"], None, 1, "", ""),
]


def start_bus():
    """A session bus of the test's user, on the harness's configuration."""
    folder = os.path.join(work, "bus")
    services = os.path.join(folder, "services")
    os.makedirs(services)
    for path in (folder, services):
        os.chown(path, UID, GID)
    config = os.path.join(work, "bus.conf")
    with open(config, "w", encoding="utf-8") as file:
        file.write(BUS_CONFIG.format(folder=folder, services=services))
    os.chmod(config, 0o644)
    bus = subprocess.Popen(PREFIX + ["dbus-daemon", f"--config-file={config}", "--nofork", "--print-address=1"],
                           env=BASE_ENV, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, cwd=RUNTIME)
    processes.append(bus)
    ready, _, _ = select.select([bus.stdout], [], [], 10)
    address = bus.stdout.readline().decode().strip() if ready else ""
    if not address:
        sys.exit("the session bus did not start")
    return address


def portal_picks(session):
    address = start_bus()
    env = {"WAYLAND_DISPLAY": session["WAYLAND_DISPLAY"], "DBUS_SESSION_BUS_ADDRESS": address}

    def spawn(command, more_env=None, **options):
        process = subprocess.Popen(PREFIX + command, env={**BASE_ENV, **env, **(more_env or {})}, cwd=RUNTIME,
                                   **options)
        processes.append(process)
        return process

    failures = []
    for name, arguments, answers, then, status, out, err in PORTAL_ROWS:
        try:
            portal = Portal(spawn, answers)
        except AssertionError as error:
            failures.append(f"FAIL {name}: {error}")
            print(failures[-1], file=sys.stderr)
            continue
        pick = spawn([PROGRAM, "--pick", *arguments], SANITIZERS, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            problems = []
            if not portal.wait_for("pick 1 "):
                problems.append(f"the pick never reached the desktop: {portal.lines}")
            elif then:
                portal.send(then)
            try:
                stdout, stderr = pick.communicate(timeout=30)
            except subprocess.TimeoutExpired:
                pick.kill()
                stdout, stderr = pick.communicate()
                problems.append("the pick did not end within 30 s")
            if (pick.returncode, stdout.decode()) != (status, out):
                problems.append(f"ended with {pick.returncode} and {stdout.decode()!r}, expected {status} and {out!r}"
                                f" ({stderr.decode().strip()!r})")
            elif err is not None and stderr.decode() != err:
                problems.append(f"stderr {stderr.decode()!r}, expected {err!r}")
        finally:
            stop(pick)
            portal.stop()
            stop(portal.process)
        if problems:
            failures.append(f"FAIL {name}: {'; '.join(problems)}")
            print(failures[-1], file=sys.stderr)
        else:
            print(f"PASS {name} (varnel --pick {' '.join(arguments)}, the desktop: {' '.join(answers)})")
    print(f"{len(PORTAL_ROWS)} picks, {len(failures)} failed")
    return 1 if failures else 0


try:
    status = main()
finally:
    for process in list(processes):
        stop(process)
    if REPORTS_BACK:
        for name in os.listdir(work):
            if name.startswith("report"):
                shutil.copy(os.path.join(work, name), REPORTS_BACK)
    shutil.rmtree(work, ignore_errors=True)
sys.exit(status)
