#!/usr/bin/env python3
"""Serves the page's two forms on 127.0.0.1 until interrupted: the single
page at / (and by its name), the installable one under /app/, and nothing
else of the build folder. The port is a free one, printed with the
addresses, so that none is guessed and none is taken twice.

Usage: serve-web.py varnel.html APP-FOLDER
"""
import http.server
import os
import sys


def make_server(page, app, port=0):
    """A server of the single page and the app folder's files, on port (a
    free one when 0); serve_forever() runs it."""
    name = "/" + os.path.basename(page)
    # The app's files as they were when the server started: no listing, and
    # no path outside them.
    files = {os.path.relpath(os.path.join(folder, file), app).replace(os.sep, "/")
             for folder, _, names in os.walk(app) for file in names}

    class PageAndApp(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".webmanifest": "application/manifest+json", ".js": "text/javascript"}

        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=os.path.dirname(page), **kwargs)

        def log_message(self, *args):
            pass

        def send_head(self):
            path = self.path.split("?")[0].split("#")[0]
            if path in ("/", name):
                self.path = name
            elif path == "/app":
                self.send_response(301)
                self.send_header("Location", "/app/")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            elif path.startswith("/app/") and (path[5:] or "index.html") in files:
                self.path = "/app/" + (path[5:] or "index.html")
            else:
                self.send_error(404)
                return None
            return super().send_head()

        def translate_path(self, path):
            # Only the paths send_head chose: the page, or a file of the app.
            if path == name:
                return os.path.abspath(page)
            return os.path.join(os.path.abspath(app), *path[5:].split("/"))

    return http.server.ThreadingHTTPServer(("127.0.0.1", port), PageAndApp)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    page, app = sys.argv[1:]
    with make_server(page, app) as server:
        address = f"http://127.0.0.1:{server.server_address[1]}"
        print(f"Serving the page at {address}/{os.path.basename(page)} and the installable page at {address}/app/"
              " (Ctrl+C ends)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
