#!/usr/bin/env python3
"""A stand-in for the update script, on 127.0.0.1 only, for the end-to-end cases.

update-server.py PORT_FILE LOG_FILE LIFETIME: listens on a free port (written to PORT_FILE), logs each
request's line and headers to LOG_FILE, and exits by itself after LIFETIME seconds. The first folder of
the path picks the answer: /uptodate/, /new/, /quote/ (an address that would break out of its quotes),
/text/ (no address), /missing/ (404), /silent/ (accepts, never answers), /endless/ (a body that never ends).
"""
import http.server
import os
import sys
import threading
import time

port_file, log_file, lifetime = sys.argv[1], sys.argv[2], float(sys.argv[3])

ANSWERS = {
    "uptodate": (200, b"Your version is up to date."),
    "new": (200, b"http://downloads.example/vandrel-2.0/"),
    "quote": (200, b'http://downloads.example/a" --evil "b'),
    "text": (200, b"Please download the new version from our web site."),
    "missing": (404, b"Your version is up to date."),
}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        with open(log_file, "a") as log:
            log.write(self.requestline + "\n")
            for name, value in self.headers.items():
                log.write(f"{name}: {value}\n")
            log.write("\n")
        kind = self.path.strip("/").split("/")[0]
        if kind == "silent":
            time.sleep(lifetime)
            return
        if kind == "endless":
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Connection", "close")
            self.end_headers()
            try:
                while True:
                    self.wfile.write(b"http://downloads.example/" + b"a" * 1000)
                    self.wfile.flush()
                    time.sleep(0.01)
            except OSError:  # the client stopped reading and closed
                return
        status, body = ANSWERS.get(kind, (500, b""))
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.replace(port_file + ".tmp", port_file)
threading.Timer(lifetime, server.shutdown).start()
server.serve_forever()
