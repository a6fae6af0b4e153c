"""The installable page, build-web/app/, in headless chromium over
http://127.0.0.1, served as scripts/web serves it (tools/serve-web.py) from
a copy in the test's own folder: the browser finds it installable, its
service worker takes control, with the network cut and the server stopped
a reload still shows the working page (rows of the table of behaviour), a
new build served replaces the old one on the visit after its worker is in,
and the palette is the single page's on the same host.

Usage: app_test.py --app build-web/app --page build-web/varnel.html --cases behaviour.tsv
                   --tool tools/web-app.py --server tools/serve-web.py WEB-APP-OPTIONS...

WEB-APP-OPTIONS are web-app.py's own but --page and --out, for the second
build.
"""
import argparse
import importlib.util
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cases"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import behaviour_table  # noqa: E402
from behaviour_table import compare, run_checks  # noqa: E402
from behaviour_web import run_row  # noqa: E402
from page import Page  # noqa: E402

# Rows of the table the page must still pass offline: typed digits, and a
# box's value running past 255.
OFFLINE_ROWS = ["a digit in each box", "number above 255 typed digit by digit"]
# Seconds the worker may take to install, take control or update; a bound,
# never a measure of speed.
WAIT = 20
# What tells the second build from the first.
MARKER = '<meta name="varnel-build" content="second">'
BUILD = "document.querySelector('meta[name=varnel-build]')?.content ?? 'first'"
CONTROLLED = f"""(async () => {{
    for (let i = 0; i < {WAIT * 10}; ++i) {{
        const registration = await navigator.serviceWorker.getRegistration();
        if (registration?.active?.state === "activated" && navigator.serviceWorker.controller)
            return true;
        await new Promise((done) => setTimeout(done, 100));
    }}
    return false;
}})()"""


def cache_name(worker):
    with open(worker, encoding="utf-8") as file:
        found = re.search(r'const CACHE = "([^"]+)"', file.read())
    if not found:
        raise AssertionError(f"{worker} names no cache")
    return found.group(1)


def caches_become(names):
    """A script that waits until the page's origin holds exactly these
    caches, and gives the ones it holds."""
    return f"""(async () => {{
        let names = [];
        for (let i = 0; i < {WAIT * 10}; ++i) {{
            names = await caches.keys();
            if (JSON.stringify(names) === {json.dumps(json.dumps(names))})
                break;
            await new Promise((done) => setTimeout(done, 100));
        }}
        return names;
    }})()"""


class Server:
    """tools/serve-web.py's server of a folder holding varnel.html and
    app/, in a thread; stopped and started again on the same port."""

    def __init__(self, tool, root):
        found = importlib.util.spec_from_file_location("serve_web", tool)
        self.module = importlib.util.module_from_spec(found)
        found.loader.exec_module(self.module)
        self.root = root
        self.server = None
        self.port = 0

    def start(self):
        try:
            self.server = self.module.make_server(os.path.join(self.root, "varnel.html"),
                                                  os.path.join(self.root, "app"), self.port)
        except OSError as error:
            raise AssertionError(f"port {self.port} could not be taken again: {error}") from None
        self.port = self.server.server_address[1]
        # The connections it took: the browser opens some ahead of its
        # requests, and their threads would answer on them after the server
        # stopped.
        self.connections = []
        accept = self.server.get_request

        def get_request():
            connection, address = accept()
            self.connections.append(connection)
            return connection, address

        self.server.get_request = get_request
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            for connection in self.connections:
                try:
                    connection.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
                connection.close()
            self.thread.join(WAIT)
            self.server = None


class Checks:
    def __init__(self, page, server, rows, second):
        self.page = page
        self.server = server
        self.rows = rows
        self.second = second  # the second build's folder
        self.first_cache = cache_name(os.path.join(server.root, "app", "sw.js"))
        self.second_cache = cache_name(os.path.join(second, "app", "sw.js"))

    def url(self, path):
        return f"http://127.0.0.1:{self.server.port}/{path}"

    def installable(self):
        problems = []
        self.page.url = self.url("app/")
        self.page.open()
        if self.page.evaluate(CONTROLLED, timeout=WAIT + 10) is not True:
            problems.append(f"no service worker active and in control after {WAIT} s")
        errors = self.page.browser.call("Page.getInstallabilityErrors")["installabilityErrors"]
        compare(problems, "installability errors", errors, [])
        manifest = self.page.browser.call("Page.getAppManifest")
        compare(problems, "the manifest's errors", manifest["errors"], [])
        compare(problems, "the app's identity", manifest.get("manifest", {}).get("id"), self.url("app/"))
        compare(problems, "the caches", self.page.evaluate("caches.keys()"), [self.first_cache])
        return problems

    def same_palette(self):
        """A colour added to the palette in the installed page is in the
        palette the single page reads on the same host."""
        problems = []
        self.page.url = self.url("app/")
        self.page.open()
        for key in ("shift+Tab", "Tab", "2", "5", "5", "Tab", "1", "2", "8"):
            self.page.key(key)
        self.page.click_element(self.page.design["label"], "right")
        self.page.click_element("add-to-palette")
        self.page.url = self.url("varnel.html")
        self.page.open()
        stored = self.page.evaluate("localStorage.getItem('varnel-colours') ?? ''").split("\n")
        if "palette FF8000" not in stored:
            problems.append(f"the single page's store holds {stored}, not the palette's FF8000")
        return problems

    def offline(self):
        """The network cut and the server stopped: a reload shows the
        working page."""
        problems = []
        browser = self.page.browser
        self.page.url = self.url("app/")
        self.page.open()
        browser.call("Network.enable")
        browser.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                     uploadThroughput=-1)
        self.server.stop()
        try:
            browser.call("Page.reload")
            browser.wait_event("Page.loadEventFired")
            if self.page.evaluate("window.varnelReady") is not True:
                return problems + ["a reload with the network cut shows no working page"]
            # Nothing but the worker answers: the server is gone.
            compare(problems, "a fetch of the single page offline", self.page.evaluate(
                "fetch('/varnel.html', { cache: 'no-store' }).then(() => 'answered', () => 'failed')"), "failed")
            for row in self.rows:
                problems += [f"{row.name}: {p}" for p in run_row(self.page, row)]
        finally:
            browser.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                         uploadThroughput=-1)
            browser.call("Network.disable")
        return problems

    def serve(self, *names):
        """The second build's files of these names served in place of the
        first's."""
        self.server.stop()
        for name in names:
            target = os.path.join(self.server.root, name)
            shutil.rmtree(target) if os.path.isdir(target) else os.remove(target)
            (shutil.copytree if os.path.isdir(os.path.join(self.second, name)) else shutil.copy)(
                os.path.join(self.second, name), target)
        self.server.start()

    def half_update(self):
        """The second build's worker served while the host still serves the
        first build's page: the worker refuses it, and the first build
        stays, cache and all."""
        problems = []
        self.serve(os.path.join("app", "sw.js"))
        self.page.url = self.url("app/")
        self.page.open()
        refused = self.page.evaluate(f"""(async () => {{
            const registration = await navigator.serviceWorker.getRegistration();
            await registration.update().catch(() => {{}});
            for (let i = 0; i < {WAIT * 10} && (registration.installing || registration.waiting); ++i)
                await new Promise((done) => setTimeout(done, 100));
            return !registration.installing && !registration.waiting;
        }})()""", timeout=WAIT + 10)
        compare(problems, "the new worker's install given up", refused, True)
        compare(problems, "the caches", self.page.evaluate("caches.keys()"), [self.first_cache])
        self.page.open()
        compare(problems, "the build the next visit shows", self.page.evaluate(BUILD), "first")
        return problems

    def update(self):
        """A new build served: the visit that finds it still shows the old
        page, its worker updates, and the next visit shows the new one, with
        the old build's cache gone."""
        problems = []
        self.serve("varnel.html", "app")
        self.page.url = self.url("app/")
        self.page.open()
        compare(problems, "the build the visit that finds the new one shows", self.page.evaluate(BUILD), "first")
        compare(problems, "the caches once the worker updated",
                self.page.evaluate(caches_become([self.second_cache]), timeout=WAIT + 10), [self.second_cache])
        self.page.open()
        compare(problems, "the build the next visit shows", self.page.evaluate(BUILD), "second")
        return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--cases", required=True)
    parser.add_argument("--tool", required=True, help="tools/web-app.py")
    parser.add_argument("--server", required=True, help="tools/serve-web.py")
    args, tool_arguments = parser.parse_known_args()
    rows = [row for row in behaviour_table.read(args.cases) if row.name in OFFLINE_ROWS]
    if len(rows) != len(OFFLINE_ROWS):
        sys.exit(f"{args.cases} lacks some of {OFFLINE_ROWS}")
    folder = tempfile.mkdtemp(prefix="varnel-app-test-")
    page = None
    server = None
    try:
        live, second = os.path.join(folder, "live"), os.path.join(folder, "second")
        os.makedirs(live)
        shutil.copy(args.page, os.path.join(live, "varnel.html"))
        shutil.copytree(args.app, os.path.join(live, "app"))
        # The second build: the same page with a marker, made into an app
        # folder by the build's own tool.
        os.makedirs(second)
        with open(args.page, encoding="utf-8") as file:
            built = file.read()
        if built.count("</title>") != 1:
            sys.exit(f"{args.page} has no single </title>")
        with open(os.path.join(second, "varnel.html"), "w", encoding="utf-8") as file:
            file.write(built.replace("</title>", "</title>\n" + MARKER))
        made = subprocess.run([sys.executable, args.tool, "--page", os.path.join(second, "varnel.html"), "--out",
                               os.path.join(second, "app"), *tool_arguments], capture_output=True, text=True,
                              timeout=120)
        if made.returncode != 0:
            sys.exit(f"the second build's app folder could not be made:\n{made.stderr}")
        server = Server(args.server, live)
        server.start()
        page = Page(args.page)
        checks = Checks(page, server, rows, second)
        failed = run_checks([
            ("the browser finds the page installable, its worker in control", checks.installable),
            ("the installed page's palette is the single page's on the same host", checks.same_palette),
            ("a reload with the network cut and the server stopped shows the working page", checks.offline),
            ("a new worker served beside the old build's page keeps the old build", checks.half_update),
            ("a new build served replaces the old one on the next visit", checks.update),
        ])
    finally:
        if page:
            page.close()
        if server:
            server.stop()
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
