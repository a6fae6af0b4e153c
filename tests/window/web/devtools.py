"""A small client of the DevTools protocol for Debian's headless chromium,
for the page's tests: it starts its own browser with a new, empty profile in
the test's own folder, speaks to it over one WebSocket, and ends it by its
pid. Run with /usr/bin/python3 (python3-websocket)."""
import base64
import itertools
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import websocket

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
import pngfile  # noqa: E402

TIMEOUT = 20.0  # seconds for any one answer; never a measure of speed


class ProtocolError(Exception):
    pass


def find_chromium():
    """The browser: VARNEL_CHROMIUM when set, else chromium on PATH."""
    chosen = os.environ.get("VARNEL_CHROMIUM")
    if chosen:
        return chosen
    for name in ("chromium", "chromium-browser"):
        found = shutil.which(name)
        if found:
            return found
    raise ProtocolError("no chromium on PATH (set VARNEL_CHROMIUM to the browser)")


class Browser:
    """One headless chromium and one page of it, attached over a flat
    session."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="varnel-chromium-")
        profile = os.path.join(self.folder, "profile")
        os.mkdir(profile)
        command = [find_chromium(), "--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                   "--force-device-scale-factor=1", "--window-size=640,480", f"--user-data-dir={profile}",
                   "--remote-debugging-port=0", "about:blank"]
        # The sandbox needs an unprivileged user; as root chromium refuses to
        # start with it.
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")
        self.log = open(os.path.join(self.folder, "chromium.log"), "wb")
        # A world of its own: no session bus (nothing on the machine's is
        # started or asked), and home, runtime, cache and configuration
        # folders inside the test's.
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, HOME=self.folder, XDG_RUNTIME_DIR=runtime, DBUS_SESSION_BUS_ADDRESS="disabled:",
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"), XDG_CACHE_HOME=os.path.join(self.folder, "cache"))
        self.process = subprocess.Popen(command, stdout=self.log, stderr=self.log, stdin=subprocess.DEVNULL, env=env)
        self.socket = None
        self.ids = itertools.count(1)
        self.events = []
        try:
            port_file = os.path.join(profile, "DevToolsActivePort")
            deadline = time.monotonic() + TIMEOUT
            lines = []
            while len(lines) < 2:
                if self.process.poll() is not None:
                    raise ProtocolError(f"chromium ended at start:\n{self.log_tail()}")
                if time.monotonic() > deadline:
                    raise ProtocolError("chromium wrote no DevToolsActivePort")
                if os.path.exists(port_file):
                    with open(port_file, encoding="ascii") as file:
                        lines = file.read().split()
                time.sleep(0.05)
            self.socket = websocket.create_connection(f"ws://127.0.0.1:{lines[0]}{lines[1]}", timeout=TIMEOUT,
                                                      suppress_origin=True)
            target = self.send("Target.createTarget", url="about:blank")["targetId"]
            self.session = self.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
            for domain in ("Page", "Runtime"):
                self.call(f"{domain}.enable")
            self.call("Emulation.setFocusEmulationEnabled", enabled=True)
        except BaseException:
            self.close()
            raise

    def log_tail(self):
        self.log.flush()
        with open(self.log.name, "rb") as file:
            return file.read()[-2000:].decode("utf-8", "replace")

    def send(self, method, session=None, timeout=TIMEOUT, **params):
        """Sends one command and gives its result; events that come before
        it are kept for wait_event. No answer in timeout seconds fails with
        a message."""
        number = next(self.ids)
        message = {"id": number, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        deadline = time.monotonic() + timeout
        while True:
            self.socket.settimeout(max(deadline - time.monotonic(), 0.01))
            try:
                answer = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                raise ProtocolError(f"{method}: no answer in {timeout:g} s") from None
            finally:
                self.socket.settimeout(TIMEOUT)
            if answer.get("id") == number:
                if "error" in answer:
                    raise ProtocolError(f"{method}: {answer['error']}")
                return answer.get("result", {})
            if "method" in answer:
                self.events.append(answer)

    def call(self, method, timeout=TIMEOUT, **params):
        """A command to the page."""
        return self.send(method, session=self.session, timeout=timeout, **params)

    def wait_event(self, method):
        deadline = time.monotonic() + TIMEOUT
        while True:
            for i, event in enumerate(self.events):
                if event["method"] == method:
                    return self.events.pop(i)
            if time.monotonic() > deadline:
                raise ProtocolError(f"no {method}")
            self.events.append(json.loads(self.socket.recv()))

    def evaluate(self, expression, gesture=False, timeout=TIMEOUT):
        """The value of a script in the page, promises awaited."""
        result = self.call("Runtime.evaluate", timeout=timeout, expression=expression, returnByValue=True,
                           awaitPromise=True, userGesture=gesture)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise ProtocolError(f"{expression[:80]}: {details.get('exception', {}).get('description', details)}")
        return result["result"].get("value")

    def open(self, url):
        self.events.clear()
        self.call("Page.navigate", url=url)
        self.wait_event("Page.loadEventFired")

    def grant_clipboard(self):
        self.send("Browser.grantPermissions", permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])

    def pixel(self, x, y):
        """The page's pixel at (x, y), read from a 1 x 1 screenshot."""
        return self.pixels(x, y, 1, 1)[0][0]

    def pixels(self, x, y, width, height):
        """The page's pixels of a rectangle, as rows of (r, g, b)."""
        shot = self.call("Page.captureScreenshot", format="png",
                         clip={"x": x, "y": y, "width": width, "height": height, "scale": 1})
        return png_pixels(base64.b64decode(shot["data"]))

    def close(self):
        if self.socket:
            try:
                self.send("Browser.close")
            except Exception:
                pass
            self.socket.close()
            self.socket = None
        if self.process.poll() is None:
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def png_pixels(data):
    """The pixels of an 8-bit RGB or RGBA PNG, as rows of (r, g, b)."""
    try:
        return pngfile.decode(data, alpha=False)[2]
    except ValueError as error:
        raise ProtocolError(str(error)) from None
