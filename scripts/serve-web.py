#!/usr/bin/env python3
"""serve-web.py [DIR] [--port N] [--host ADDRESS]: serves the browser build
(default build-web/site) on localhost, the page and the program
gzip-compressed for browsers that take it, as a static host would, and prints
the address to open. Port 0 takes a free one. --host 0.0.0.0 serves every
network the machine is on (a phone on the same Wi-Fi opens the printed
address); the offline copy needs localhost or https, so there it plays online
only."""
import argparse
import functools
import gzip
import http.server
import os
import socket
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html; charset=utf-8",
         ".gz": "application/octet-stream", ".json": "application/json", ".webmanifest": "application/manifest+json",
         ".svg": "image/svg+xml", ".png": "image/png"}


class Handler(http.server.SimpleHTTPRequestHandler):
    packed = {}  # path -> (mtime, gzip bytes)

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], super().guess_type(path))

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        # The data are gzip files already: they go as they are.
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path) or path.endswith(".gz"):
            return super().send_head()
        mtime = os.path.getmtime(path)
        cached = self.packed.get(path)
        if not cached or cached[0] != mtime:
            with open(path, "rb") as f:
                cached = (mtime, gzip.compress(f.read(), 6))
            self.packed[path] = cached
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(cached[1])))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return _Bytes(cached[1])

    def log_message(self, *args):
        pass


class _Bytes:
    def __init__(self, data):
        self.data = data

    def read(self, *_):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


def addresses():
    """The machine's own addresses on its networks, as best known without
    asking anyone: the one its route out uses, and those its name has."""
    found = set()
    try:
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.connect(("192.0.2.1", 9))  # no packet is sent: this only picks the route
            found.add(s.getsockname()[0])
    except OSError:
        pass
    try:
        found.update(i[4][0] for i in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET))
    except OSError:
        pass
    return {a for a in found if not a.startswith("127.")}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build-web", "site")
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("dir", nargs="?", default=root)
    p.add_argument("--port", type=int, default=8020)
    p.add_argument("--host", default="127.0.0.1", help="the address to listen on (0.0.0.0: every network)")
    a = p.parse_args()
    if not os.path.isfile(os.path.join(a.dir, "kurzovka.js")):
        sys.exit(f"serve-web.py: no browser build in {a.dir} (scripts/web.sh makes one)")
    try:
        server = http.server.ThreadingHTTPServer((a.host, a.port), functools.partial(Handler, directory=a.dir))
    except OSError as e:
        sys.exit(f"serve-web.py: cannot listen on {a.host} port {a.port}: {e.strerror}")
    port = server.server_address[1]
    print(f"Kurzovka: http://{'127.0.0.1' if a.host in ('0.0.0.0', '') else a.host}:{port}/", flush=True)
    if a.host in ("0.0.0.0", ""):
        for address in sorted(addresses()):
            print(f"  from another device on the network: http://{address}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
