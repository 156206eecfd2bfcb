#!/usr/bin/env python3
"""Serves the web edition's site on this machine only, as any static host would: a file's .gz copy goes to a
browser that takes it, marked as such."""

import argparse
import functools
import http.server
import os


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        packed = path + ".gz"
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(packed):
            return super().send_head()
        with open(packed, "rb") as probe:
            length = os.fstat(probe.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(length))
        self.end_headers()
        return open(packed, "rb")

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".pack": "application/octet-stream"}

    def end_headers(self):
        # The page and its index are looked at anew on each visit; the named packs never change.
        if self.path.endswith(".pack"):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("folder", nargs="?", default=os.path.join(os.path.dirname(__file__), "../../build/web"))
    arguments = parser.parse_args()
    handler = functools.partial(Handler, directory=os.path.abspath(arguments.folder))
    with http.server.ThreadingHTTPServer(("127.0.0.1", arguments.port), handler) as server:
        print("Daybook is at http://localhost:{}/ (Ctrl-C stops it)".format(arguments.port), flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
