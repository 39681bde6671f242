#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 with the headers its threads need.

    tools/web/serve.py [--port N] [--quiet] [--remote-config FILE] [--collector FILE]
                       [--throttle KBPS] FOLDER

Prints the page's address on its first line (port 0 picks a free one). The page is cross-origin
isolated (COOP/COEP), without which browsers give no shared memory to the game's threads. A
file with a gzip copy beside it (FILE.gz, written by the build) is sent compressed to a browser
that takes gzip. --remote-config serves FILE as the game's remote values (remote-config.json,
read again at every request, so an operator edits one file); --collector appends the events the
game posts to /events to FILE, one JSON line each."""
import argparse
import email.utils
import functools
import http.server
import json
import os
import sys
import threading
import time

REMOTE_CONFIG_PATH = "/remote-config.json"
EVENTS_PATH = "/events"
MAX_EVENTS_BODY = 1 << 20
MAX_EVENTS_PER_POST = 1000


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream", ".atlas": "application/json",
                      ".json": "application/json", ".webmanifest": "application/manifest+json",
                      ".ogg": "audio/ogg", ".ttf": "font/ttf", ".db": "application/octet-stream"}

    def __init__(self, *args, quiet=False, remote_config=None, collector=None, lock=None,
                 throttle=0, **kwargs):
        self.quiet = quiet
        self.remote_config = remote_config
        self.collector = collector
        self.lock = lock
        self.throttle = throttle
        self.encoded = None
        super().__init__(*args, **kwargs)

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        # Files named by their content never change; everything else must reach the next start.
        if self.path.startswith("/files/"):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        if self.encoded:
            self.send_header("Content-Encoding", self.encoded)
            self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def translate_path(self, path):
        full = super().translate_path(path)
        self.encoded = None
        accepts = self.headers.get("Accept-Encoding", "")
        if "gzip" in accepts and os.path.isfile(full) and os.path.isfile(full + ".gz"):
            self.encoded = "gzip"
            self.plain_path = full
            return full + ".gz"
        return full

    def guess_type(self, path):
        # The compressed copy has the original's type.
        if self.encoded and path.endswith(".gz"):
            path = path[:-3]
        return super().guess_type(path)

    def copyfile(self, source, outputfile):
        if not self.throttle:
            return super().copyfile(source, outputfile)
        # A slow network, for trying the page as a phone on the move would fetch it.
        chunk = max(1024, self.throttle * 1024 // 20)
        while True:
            block = source.read(chunk)
            if not block:
                return
            outputfile.write(block)
            time.sleep(0.05)

    def do_GET(self):
        if self.path.split("?")[0] == REMOTE_CONFIG_PATH and self.remote_config:
            return self.send_remote_config()
        return super().do_GET()

    def send_remote_config(self):
        try:
            with open(self.remote_config, "rb") as f:
                body = f.read()
        except OSError as error:
            return self.send_error(503, f"the values file cannot be read ({error.strerror})")
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", email.utils.formatdate(time.time(), usegmt=True))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        if self.path.split("?")[0] != EVENTS_PATH or not self.collector:
            return self.send_error(404)
        try:
            length = int(self.headers.get("Content-Length", ""))
        except ValueError:
            return self.send_error(411)
        if length < 0 or length > MAX_EVENTS_BODY:
            return self.send_error(413)
        body = self.rfile.read(length)
        try:
            batch = json.loads(body)
            events = batch["events"]
            if not isinstance(events, list) or len(events) > MAX_EVENTS_PER_POST or \
                    not all(isinstance(e, dict) and isinstance(e.get("name"), str) for e in events):
                raise ValueError("events must be a list of objects with a name")
        except (ValueError, KeyError, TypeError) as error:
            return self.send_error(400, f"not a batch of events ({error})")
        with self.lock, open(self.collector, "a", encoding="utf-8") as f:
            for event in events:
                f.write(json.dumps(event, separators=(",", ":"), sort_keys=True) + "\n")
            f.flush()
            os.fsync(f.fileno())
        self.send_response(204)
        self.end_headers()

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    parser.add_argument("--remote-config", metavar="FILE",
                        help="the remote values served at " + REMOTE_CONFIG_PATH)
    parser.add_argument("--collector", metavar="FILE",
                        help="append the events posted to " + EVENTS_PATH + " to FILE")
    parser.add_argument("--throttle", type=int, default=0, metavar="KBPS",
                        help="send files at about KBPS kilobytes a second")
    args = parser.parse_args()
    if args.remote_config and not os.path.isfile(args.remote_config):
        parser.error(f"--remote-config: {args.remote_config} is not a file")
    handler = functools.partial(Handler, directory=args.folder, quiet=args.quiet,
                                remote_config=args.remote_config, collector=args.collector,
                                lock=threading.Lock(), throttle=args.throttle)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
