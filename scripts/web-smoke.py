#!/usr/bin/env python3
"""Plays the web build in headless Chromium at a phone's size and checks what it shows.

    scripts/web-smoke.py BUILD_DIR [--screenshot FILE] [--console]

Serves BUILD_DIR (cupslide.html and its files) on 127.0.0.1, opens the page in Debian's
chromium through its DevTools pipe, as a phone held upright (390 x 844 points, 2 pixels a point,
touch), and checks: the first frame comes within 2 s of the page's start, the canvas fills the
screen at the pixel ratio, the menu shows the board, a gate and its play control, a tap on play
takes the menu away and starts the clock, a touch drag of a block sends its cup out, and the
console shows no error (WebGL's included). Prints the figures (first frame, frame time) and
exits non-zero when a check failed. FILE gets the game in play (FILE-menu.png and
FILE-after-drag.png the other two moments).
"""
import argparse
import base64
import functools
import http.server
import json
import os
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

WIDTH, HEIGHT, SCALE = 390, 844, 2
ORANGE = (230, 159, 0)  # the first content's cups and gates
PLAY_BUTTON = (242, 169, 60)
FIRST_FRAME_LIMIT_MS = 2000


class DevTools:
    """Chromium's DevTools protocol over --remote-debugging-pipe (fd 3 in, fd 4 out)."""

    def __init__(self, args):
        to_chrome_r, self._to_chrome = os.pipe()
        self._from_chrome, from_chrome_w = os.pipe()

        def wire_fds():
            os.dup2(to_chrome_r, 3)
            os.dup2(from_chrome_w, 4)

        # The pipes are moved to fds 3 and 4 after subprocess would have closed them.
        self.process = subprocess.Popen(args, close_fds=False, preexec_fn=wire_fds,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self._buffer = b""
        self._next_id = 0
        self.events = []

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            if time.monotonic() > deadline:
                raise TimeoutError("chromium did not answer")
            chunk = os.read(self._from_chrome, 1 << 20)
            if not chunk:
                raise RuntimeError("chromium closed its DevTools pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=None, timeout=30, **params):
        self._next_id += 1
        request = {"id": self._next_id, "method": method, "params": params}
        if session:
            request["sessionId"] = session
        os.write(self._to_chrome, json.dumps(request).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            message = self._read_message(deadline)
            if message.get("id") == self._next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message["result"]
            self.events.append(message)

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def png_pixels(data):
    """(width, height, rows of RGB tuples) of an 8-bit RGB or RGBA PNG without interlacing."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "unexpected PNG format"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def near(colour, target, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, target))


def count_near(rows, box, target, tolerance=40):
    """Pixels of colour `target` in box (x0, y0, x1, y1), in CSS points."""
    x0, y0, x1, y1 = (v * SCALE for v in box)
    return sum(1 for y in range(y0, y1, 2) for x in range(x0, x1, 2)
               if near(rows[y][x], target, tolerance))


def board_cell_colour(c):
    """The lit cream of the board's cells (the heading's panel is greyer, the blocks whiter)."""
    r, g, b = c
    return r >= 245 and g >= 200 and g - b >= 18


def bounding_box(rows, test, top=0):
    """(x0, y0, x1, y1) in CSS points of the pixels that pass `test`, from `top` points down."""
    xs, ys = [], []
    for y in range(top * SCALE, len(rows), 2):
        for x in range(0, len(rows[y]), 2):
            if test(rows[y][x]):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs) // SCALE, min(ys) // SCALE, max(xs) // SCALE, max(ys) // SCALE


class Check:
    failed = 0

    @classmethod
    def that(cls, ok, what):
        print(("ok    " if ok else "FAIL  ") + what)
        cls.failed += 0 if ok else 1


def drag_a_cup_out(chrome, s, rows, after):
    """Drags level 1's top right block to the orange gate by touch; checks the cup left."""
    # Level 1 is 3 cells wide and 4 high. The single cup at the top right goes out through
    # the orange gate of the left rim's second row from the top: drag its block left along
    # the top row, then down one cell, slowly enough for the frames (SwiftShader is slow).
    box = bounding_box(rows, board_cell_colour, top=HEIGHT // 2)  # below the counter
    if not box:
        raise RuntimeError("no board on the screen")
    x0, y0, x1, y1 = box
    cell_w, cell_h = (x1 - x0) / 3, (y1 - y0) / 4

    def centre(column, row):  # rows counted from the bottom, as on the board
        return x0 + (column + 0.5) * cell_w, y1 - (row + 0.5) * cell_h

    def cup_pixels(column, row):
        cx, cy = centre(column, row)
        box = (int(cx - cell_w / 3), int(cy - cell_h / 3), int(cx + cell_w / 3), int(cy + cell_h / 3))
        return count_near(rows, box, ORANGE, 50)

    Check.that(cup_pixels(2, 3) > 50, "an orange cup stands at the top right")

    def touch(kind, x=None, y=None):
        points = [] if x is None else [{"x": x, "y": y, "id": 1}]
        chrome.call("Input.dispatchTouchEvent", s, type=kind, touchPoints=points)

    path = [centre(2, 3)]
    for i in range(1, 11):
        path.append((centre(2, 3)[0] + (centre(0, 3)[0] - centre(2, 3)[0]) * i / 10, centre(2, 3)[1]))
    for i in range(1, 6):
        path.append((centre(0, 3)[0], centre(0, 3)[1] + (centre(0, 2)[1] - centre(0, 3)[1]) * i / 5))
    touch("touchStart", *path[0])
    for x, y in path[1:]:
        time.sleep(0.25)
        touch("touchMove", x, y)
    time.sleep(0.25)
    touch("touchEnd")
    time.sleep(3)
    shot = base64.b64decode(chrome.call("Page.captureScreenshot", s, format="png")["data"])
    with open(after, "wb") as f:
        f.write(shot)
    rows = png_pixels(shot)[2]
    Check.that(cup_pixels(2, 3) == 0 and cup_pixels(0, 2) == 0,
               "a touch drag took the cup to the orange gate, and it left the board")



def screenshot(chrome, session):
    return base64.b64decode(chrome.call("Page.captureScreenshot", session, format="png")["data"])


def serve(folder):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--screenshot", default="web-smoke.png")
    parser.add_argument("--console", action="store_true", help="print the page's console")
    args = parser.parse_args()

    server = serve(os.path.abspath(args.build_dir))
    url = f"http://127.0.0.1:{server.server_address[1]}/cupslide.html"
    profile = tempfile.mkdtemp(prefix="cupslide-chromium-")
    chrome = DevTools(["chromium", "--headless=new", "--no-sandbox", "--remote-debugging-pipe",
                       "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                       "--no-first-run", "--mute-audio", f"--user-data-dir={profile}",
                       "about:blank"])
    try:
        target = chrome.call("Target.createTarget", url="about:blank")["targetId"]
        s = chrome.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        chrome.call("Emulation.setDeviceMetricsOverride", s, width=WIDTH, height=HEIGHT,
                    deviceScaleFactor=SCALE, mobile=True)
        chrome.call("Emulation.setTouchEmulationEnabled", s, enabled=True, maxTouchPoints=5)
        chrome.call("Runtime.enable", s)
        chrome.call("Log.enable", s)
        chrome.call("Page.enable", s)
        chrome.call("Page.navigate", s, url=url)

        def page(expression):
            result = chrome.call("Runtime.evaluate", s, expression=expression, returnByValue=True)
            return result["result"].get("value")

        deadline = time.monotonic() + 60
        while (page("typeof Module === 'object' ? Module.frames : 0") or 0) < 60:
            if time.monotonic() > deadline:
                break
            time.sleep(0.2)
        frames = page("Module.frames") or 0
        Check.that(frames >= 60, f"the page draws frames ({frames})")
        first = page("Module.firstFrameMs")
        Check.that(first is not None and first < FIRST_FRAME_LIMIT_MS,
                   f"first frame {first:.0f} ms after the page began to load" if first
                   else "no first frame")
        start_frames, start = page("Module.frames"), time.monotonic()
        time.sleep(2)
        drawn = page("Module.frames") - start_frames
        print(f"      {drawn / 2:.0f} frames a second, {2000 / max(drawn, 1):.1f} ms a frame")

        shot = base64.b64decode(chrome.call("Page.captureScreenshot", s, format="png")["data"])
        with open(args.screenshot.replace(".png", "-menu.png"), "wb") as f:
            f.write(shot)
        width, height, rows = png_pixels(shot)
        Check.that((width, height) == (WIDTH * SCALE, HEIGHT * SCALE),
                   f"the canvas fills the screen at the device pixel ratio ({width} x {height})")
        board = bounding_box(rows, board_cell_colour, top=HEIGHT // 2)  # below the menu
        Check.that(board is not None and board[2] - board[0] > 100, f"the board is drawn {board}")
        if board:
            x0, y0, x1, y1 = board
            cell_h = (y1 - y0) / 4  # level 1 is 3 cells wide and 4 high
            gate = (max(x0 - 14, 0), int(y0 + cell_h), x0, int(y0 + 2 * cell_h))
            Check.that(count_near(rows, gate, ORANGE, 50) > 10,
                       "the orange gate is drawn on the left rim")
        play = bounding_box(rows, lambda c: near(c, PLAY_BUTTON, 12))
        Check.that(play is not None and count_near(rows, play, PLAY_BUTTON, 12) > 2000,
                   f"the menu shows its play control {play}")

        if play:
            # A tap on play starts the level: the menu goes, and the in-game clock counts down
            # (the top of the screen changes while nothing is touched).
            tap_x, tap_y = (play[0] + play[2]) / 2, (play[1] + play[3]) / 2
            chrome.call("Input.dispatchTouchEvent", s, type="touchStart",
                        touchPoints=[{"x": tap_x, "y": tap_y, "id": 0}])
            time.sleep(0.2)
            chrome.call("Input.dispatchTouchEvent", s, type="touchEnd", touchPoints=[])
            time.sleep(1.5)
            first = png_pixels(screenshot(chrome, s))[2]
            time.sleep(2.5)
            shot = screenshot(chrome, s)
            with open(args.screenshot, "wb") as f:
                f.write(shot)
            rows = png_pixels(shot)[2]
            Check.that(count_near(rows, play, PLAY_BUTTON, 12) < 200,
                       "a tap on play takes the menu away")
            band = HEIGHT * SCALE // 4
            changed = sum(1 for y in range(0, band, 2) for x in range(0, WIDTH * SCALE, 2)
                          if not near(first[y][x], rows[y][x], 8))
            Check.that(changed > 20, f"the clock runs ({changed} pixels of the top changed in 2.5 s)")

        try:
            drag_a_cup_out(chrome, s, rows, args.screenshot.replace(".png", "-after-drag.png"))
        except RuntimeError as e:
            Check.that(False, str(e))

        errors = []
        for event in chrome.events:
            method, params = event.get("method"), event.get("params", {})
            if args.console and method in ("Runtime.consoleAPICalled", "Log.entryAdded",
                                           "Runtime.exceptionThrown"):
                print("      console:", json.dumps(params)[:3000])
            if method == "Runtime.consoleAPICalled" and params.get("type") == "error":
                errors.append(" ".join(str(a.get("value", a.get("description", "")))
                                       for a in params.get("args", [])))
            if method == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                errors.append(details.get("exception", {}).get("description", details["text"]))
            if method == "Log.entryAdded":
                entry = params["entry"]
                if entry["level"] == "error" or "WebGL" in entry.get("text", ""):
                    errors.append(entry["text"])
        Check.that(not errors, "the console shows no error" +
                   "".join("\n        " + e for e in errors[:10]))
    finally:
        chrome.close()
        server.shutdown()
    print(f"screenshot: {args.screenshot}")
    return 1 if Check.failed else 0


if __name__ == "__main__":
    sys.exit(main())
