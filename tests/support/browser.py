# SPDX-FileCopyrightText: 2026 Welmiar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page's folder served on 127.0.0.1, and Debian's Chromium, headless,
driven by Selenium through chromedriver: what the page's tests and its
benchmark share.

Chromium starts with a fresh profile, the browser language given, no
background traffic, and every host name but 127.0.0.1 resolved to nothing,
so that nothing leaves the machine (the About tab's link included).  It
runs without its sandbox only as root, where it would not start otherwise.
"""

import functools
import gzip
import http.server
import io
import os
import shutil
import socketserver
import tempfile
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
}


class FolderServer:
    """Serves `folder` on 127.0.0.1 at a free port until stop(), each file
    with its type, gzipped where the browser asks for it and `compress` is
    set.  `sent` counts the bytes of the responses' bodies; `paths` lists
    what was asked for, in order."""

    def __init__(self, folder, compress=False):
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)

            def log_message(self, *args):
                pass

            def send_head(self):
                server.paths.append(self.path)
                if not (compress and "gzip" in self.headers.get("Accept-Encoding", "")):
                    return super().send_head()
                path = self.translate_path(self.path)
                if os.path.isdir(path):
                    path = os.path.join(path, "index.html")
                try:
                    with open(path, "rb") as f:
                        body = gzip.compress(f.read(), 9)
                except OSError:
                    self.send_error(404)
                    return None
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                return io.BytesIO(body)

            def copyfile(self, source, outputfile):
                data = source.read()
                server.sent += len(data)
                outputfile.write(data)

        self.sent = 0
        self.paths = []
        socketserver.TCPServer.allow_reuse_address = True
        self._httpd = socketserver.ThreadingTCPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        self._httpd.daemon_threads = True
        self.url = "http://127.0.0.1:%d/" % self._httpd.server_address[1]
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)
        self._thread.start()

    def stop(self):
        """Cuts the network: the port closes, every later request fails."""
        self._httpd.shutdown()
        self._httpd.server_close()


def missing():
    """What is missing to drive Chromium, or None."""
    try:
        import selenium  # noqa: F401
    except ImportError:
        return "no Selenium for Python (package python3-selenium)"
    if not chromium_path():
        return "no Chromium (package chromium)"
    if not shutil.which("chromedriver"):
        return "no chromedriver (package chromium-driver)"
    return None


def chromium_path():
    return os.environ.get("WELMIAR_CHROMIUM") or shutil.which("chromium")


class Browser:
    """Chromium in a profile of its own, removed again by quit()."""

    def __init__(self, language="pl-PL", width=1024, height=600):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        self.profile = tempfile.mkdtemp(prefix="welmiar-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = chromium_path()
        for argument in [
                "--headless=new", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-default-apps", "--disable-features=Translate,MediaRouter",
                "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (width, height)]:
            options.add_argument(argument)
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        self.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")),
                                       options=options)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)
