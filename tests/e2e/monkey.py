#!/usr/bin/env python3
"""A seeded monkey: a random stream of clicks, keys and pastes over Torvela's windows.

    monkey.py --program PATH [--slow FACTOR]

Environment:
    TORVELA_MONKEY_EVENTS     how many events (2000)
    TORVELA_MONKEY_SEED       the stream's seed (20260)
    TORVELA_MONKEY_BIG_PASTE  0 leaves out the megabyte pastes (1)
    TORVELA_MONKEY_SLOW       as --slow

Every event is drawn from its own generator, seeded by the seed and its index,
so event i is the same whatever came before it. At every checkpoint, and
after the last event, the monkey checks what must always hold: the program is
alive, no sanitizer wrote a report, the bob lies on the circle of the length
in force, a press of Meraj appends exactly one reading to the log within a
second (times the slowness of a sanitizer build), and the resident memory
stays under a bound. On a failure it prints seed=S event=I and
the last events; TORVELA_MONKEY_SEED=S TORVELA_MONKEY_EVENTS=I+1 replays them.
"""

import argparse
import collections
import math
import os
import random
import re
import signal
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_torvela import (ANGLE, EMPTY_SPOT, LENGTH, LOG, MAIN, MERAJ, NASTAVENIA,  # noqa: E402
                          OK, PIVOT, SETTINGS, SPEED, SWING_AREA, first_box)
from xdesktop import DEADLINE, Desktop, Window, poll  # noqa: E402

RESULTS = "Výsledky merania"
SERIES = "Séria meraní"
# The program's own file dialogs, and the boxes they may show in front of them
# under the same title.
SAVE_DIALOGS = {"Uložiť merania ako CSV", "Uložiť graf ako PNG", "Uložiť sériu",
                "Otvoriť sériu alebo merania", "Uložiť protokol ako PDF",
                "Uložiť protokol ako ODT"}
# The protocol's dialog over the results or the series window, its print
# preview in front of it, and the series window's dialog for a real
# pendulum's times: Escape closes each, the preview first.
DIALOGS = ["Náhľad tlače", "Protokol", "Pridať skutočné meranie"]

DEFAULT_EVENTS = 2000
DEFAULT_SEED = 20260
CHECKPOINT_EVERY = 100

# Resident memory, measured: the plain build holds 33-35 MB through 2,000
# events without the megabyte pastes, and 47 MB after one megabyte is pasted
# into the log. 150 MB leaves room for a few of those and still catches a
# leak of some 60 kB an event. Under AddressSanitizer the quarantine of freed
# blocks (256 MB) and the shadow memory fill up to a plateau of about 430 MB
# by the 1,000th event; 800 MB is nearly twice that.
# A pasted megabyte is content the log must keep (its text, the undo record,
# the clipboard's copy), so each one raises the bound by this much.
RSS_BOUND_MB = 150
RSS_BOUND_SANITIZED_MB = 800
RSS_PER_PASTED_MB = 30
RSS_PER_PASTED_MB_SANITIZED = 150

# A slowed-down build (AddressSanitizer: several times slower) gets its
# deadlines multiplied by this, unless --slow says otherwise.
SANITIZED_SLOWNESS = 4.0

READING = re.compile(r"^\d+ - \d+\.\d\d s$")

# --- the main window's layout (client coordinates) ---------------------------

BUTTONS = [(504, 32, 75, 25), (504, 216, 75, 25), (504, 248, 73, 25), (504, 288, 73, 25)]
START_BUTTON, MERAJ_BUTTON, STOP_BUTTON = BUTTONS[1:]
LOG_BOX = (8, 56, 97, 265)
COUNT_BOX = (16, 392, 73, 26)
COUNT_TEXT = (16, 392, 57, 26)
COUNT_ARROWS = [(73, 392, 16, 13), (73, 405, 16, 13)]
MAIN_SIZE = (592, 466)
# What lies over the bob: the child controls, and the labels, which are
# painted after it.
COVERS = [LOG_BOX, COUNT_BOX, *BUTTONS,
          (152, 0, 304, 31), (16, 368, 79, 16), (512, 344, 47, 13), (504, 368, 69, 13)]
BOB_RADIUS = 20

# --- the initial-values window's layout ---------------------------------------

FIELD_BOXES = [(168, 8, 49, 22), (168, 48, 49, 22), (168, 88, 49, 22)]
FIELD_TEXTS = [(x, y, w - 16, h) for x, y, w, h in FIELD_BOXES]
FIELD_ARROWS = [box for x, y, w, h in FIELD_BOXES
                for box in ((x + w - 16, y, 16, h // 2), (x + w - 16, y + h // 2, 16, h - h // 2))]
OK_BOX = (160, 128, 75, 25)
SETTINGS_SIZE = (268, 169)
SETTINGS_QUIET_SPOT = (20, 150)
RANGES = {"speed": (-200, 200), "length": (10, 130), "angle": (-90, 90)}

# --- what the monkey does ------------------------------------------------------

KINDS = [(40, "click"), (30, "key"), (8, "type"), (6, "paste"), (1.5, "hold"),
         (5, "burst"), (3, "away"), (1.5, "close"), (0.2, "wait")]
NAMED_KEYS = ["Return", "KP_Enter", "Tab", "shift+Tab", "Up", "Down", "Prior", "Next",
              "Home", "End", "Delete", "BackSpace", "Escape", "alt+n", "alt+s", "ctrl+r",
              "space", "minus", "plus", "ctrl+a", "ctrl+z", "ctrl+c", "ctrl+x", "ctrl+v",
              "ctrl+e", "alt+p", "ctrl+p", "ctrl+m"]
CHARACTER_KEYS = list("abcdefghijklmnopqrstuvwxyz0123456789")
JUNK = ["12345678901234567890", "-12345678901234567890", "-0", "--5", "+-3", "+0", "007",
        "2147483647", "2147483648", "-2147483649", "130", "131", "9", "-91", " 42 ", "1e3",
        "0x1F", "3,5", "3.5", "abc", "Ďžčšľť ô", "кошка", "漢字かな", "€£¥", "١٢٣",
        "line one\nline two\n", "12\n34", "\t", "  ", "Memo1", "1 - 0.00 s", "-" * 15]
MEGABYTE = b"1234567890" * 104858


def junk_text(rng):
    if rng.random() < 0.7:
        return rng.choice(JUNK)
    return "".join(rng.choice("0123456789+- ") for _ in range(rng.randint(1, 12)))


def plan(seed, index):
    """Event index of the stream, drawn without regard to the program's state."""
    rng = random.Random(f"{seed}/{index}")
    weights, kinds = zip(*KINDS)
    kind = rng.choices(kinds, weights)[0]
    event = {"kind": kind, "window": rng.random(),
             "region": rng.choices(["button", "field", "arrow", "log", "anywhere"],
                                   [30, 25, 20, 10, 15])[0],
             "pick": rng.random(), "fx": rng.random(), "fy": rng.random()}
    if kind == "key":
        event["keys"] = (rng.choice(NAMED_KEYS) if rng.random() < 0.7
                         else rng.choice(CHARACTER_KEYS))
    elif kind == "type":
        event["text"] = junk_text(rng)
    elif kind == "paste":
        event["megabyte"] = rng.random() < 0.03
        event["text"] = junk_text(rng) if rng.random() < 0.8 else junk_text(rng) * 100
        event["target"] = rng.choices(["focus", "log", "field"], [4, 3, 3])[0]
    elif kind == "hold":
        event["seconds"] = rng.uniform(0.2, 0.6)
    elif kind == "burst":
        event["presses"] = rng.choices(["Start", "Meraj", "Stop"], [2, 5, 2],
                                       k=rng.randint(3, 12))
    elif kind == "wait":
        event["seconds"] = rng.uniform(2.0, 6.0)
        event["start"] = rng.random() < 0.5
    return event


def read_spin_value(text, minimum, maximum):
    """What the program makes of a field's text: an optional sign and decimal
    digits within 32 bits, else the minimum; then held to the range."""
    match = re.fullmatch(r"[+-]?[0-9]+", text)
    # A pasted megabyte of digits is past 32 bits, and past what int() reads.
    if match and len(text.lstrip("+-").lstrip("0")) > 10:
        match = None
    value = int(text) if match else minimum
    if not -2 ** 31 <= value < 2 ** 31:
        value = minimum
    return max(minimum, min(maximum, value))


# --- finding the bob in a picture ------------------------------------------------

_BLACK = bytes(1 if v < 48 else 0 for v in range(256))


def _covered_mask(width, height):
    mask = bytearray(width * height)
    for x, y, w, h in COVERS:
        for row in range(max(y, 0), min(y + h, height)):
            mask[row * width + max(x, 0):row * width + min(x + w, width)] = b"\x01" * (
                min(x + w, width) - max(x, 0))
    return bytes(mask)


_COVERED = _covered_mask(*MAIN_SIZE)


def visible_fraction(centre, step=2):
    """How much of a disc of the bob's size centred there is in the client
    area and under none of the controls and labels."""
    cx, cy = centre
    width, height = MAIN_SIZE
    total = seen = 0
    for dy in range(-BOB_RADIUS, BOB_RADIUS + 1, step):
        for dx in range(-BOB_RADIUS, BOB_RADIUS + 1, step):
            if dx * dx + dy * dy > (BOB_RADIUS - 1) ** 2:
                continue
            total += 1
            x, y = round(cx + dx), round(cy + dy)
            if 0 <= x < width and 0 <= y < height and not _COVERED[y * width + x]:
                seen += 1
    return seen / total


def _fit_circle(points):
    # Least squares of x^2 + y^2 + D x + E y + F = 0 (Kasa's fit).
    n = len(points)
    sx = sum(p[0] for p in points)
    sy = sum(p[1] for p in points)
    sxx = sum(p[0] * p[0] for p in points)
    syy = sum(p[1] * p[1] for p in points)
    sxy = sum(p[0] * p[1] for p in points)
    z = [p[0] * p[0] + p[1] * p[1] for p in points]
    sxz = sum(p[0] * q for p, q in zip(points, z))
    syz = sum(p[1] * q for p, q in zip(points, z))
    sz = sum(z)
    a = [[sxx, sxy, sx], [sxy, syy, sy], [sx, sy, n]]
    b = [-sxz, -syz, -sz]

    def det(m):
        return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
                - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
    d = det(a)
    if abs(d) < 1e-9:
        return None
    solution = []
    for column in range(3):
        m = [row[:] for row in a]
        for row in range(3):
            m[row][column] = b[row]
        solution.append(det(m) / d)
    cx, cy = -solution[0] / 2, -solution[1] / 2
    squared = cx * cx + cy * cy - solution[2]
    return (cx, cy, math.sqrt(squared)) if squared > 0 else None


def find_discs(image):
    """Black discs of about the bob's size in a grab of the main window's
    client area, as (centre x, centre y, radius), outside the controls.

    Rows of long black runs stacked on each other make a blob; the ends of
    the runs that border open background (not a control, not the edge) are
    points of the disc's outline, and a circle is fitted to them.
    """
    width, height = image.width, image.height
    n = width * height
    flags = image.rgb.translate(_BLACK)
    black = (int.from_bytes(flags[0::3], "big") & int.from_bytes(flags[1::3], "big")
             & int.from_bytes(flags[2::3], "big"))
    covered = _COVERED if (width, height) == MAIN_SIZE else bytes(n)
    black &= ~int.from_bytes(covered, "big")
    mask = black.to_bytes(n, "big")
    long_run = re.compile(rb"\x01{16,}")

    def open_at(x, y):
        return 0 <= x < width and 0 <= y < height and not covered[y * width + x]

    blobs = []
    growing = []
    for y in range(height):
        row = mask[y * width:(y + 1) * width]
        next_growing = []
        for match in long_run.finditer(row):
            x0, x1 = match.span()
            for blob in growing:
                if blob["last"] == y - 1 and blob["x0"] < x1 and x0 < blob["x1"]:
                    break
            else:
                blob = {"runs": []}
                blobs.append(blob)
            blob.update(last=y, x0=x0, x1=x1)
            blob["runs"].append((y, x0, x1))
            next_growing.append(blob)
        growing = next_growing
    discs = []
    for blob in blobs:
        if len(blob["runs"]) < 10:
            continue
        points = []
        for y, x0, x1 in blob["runs"]:
            # A run longer than the disc has the rod or the pivot in it.
            if x1 - x0 > 2 * BOB_RADIUS + 1:
                continue
            if open_at(x0 - 1, y):
                points.append((x0 - 0.5, y))
            if open_at(x1, y):
                points.append((x1 - 0.5, y))
        fit = None
        for _ in range(4):
            if len(points) < 12:
                fit = None
                break
            fit = _fit_circle(points)
            if not fit:
                break
            cx, cy, r = fit
            kept = [p for p in points if abs(math.dist(p, (cx, cy)) - r) <= 1.5]
            if len(kept) == len(points):
                break
            points = kept
        if fit and abs(fit[2] - BOB_RADIUS) <= 2.5:
            discs.append(tuple(round(v, 1) for v in fit))
    return discs


# --- the run -----------------------------------------------------------------------


class Failure(Exception):
    pass


class Monkey:
    def __init__(self, program, seed, events, big_paste, slowness, sanitized):
        self.program, self.seed, self.events = program, seed, events
        self.big_paste, self.slowness, self.sanitized = big_paste, slowness, sanitized
        self.rss_base_mb = RSS_BOUND_SANITIZED_MB if sanitized else RSS_BOUND_MB
        self.rss_per_pasted_mb = RSS_PER_PASTED_MB_SANITIZED if sanitized else RSS_PER_PASTED_MB
        self.history = collections.deque(maxlen=20)
        self.index = -1
        self.desktop = None
        self.process = None
        self.holder = None
        self.peak_rss_mb = 0
        self.began = time.monotonic()
        self.megabytes = []

    # --- set-up ---------------------------------------------------------------

    def start(self):
        self.desktop = Desktop()
        self.reports = os.path.join(self.desktop.dir, "sanitizer")
        os.mkdir(self.reports)
        env = dict(self.desktop.env)
        # A report goes to a file that the checks look for. No leak check:
        # the D-Bus library leaves a block at exit that LeakSanitizer reports,
        # and growth shows in the resident memory anyway.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [
            "halt_on_error=1:detect_leaks=0", os.environ.get("ASAN_OPTIONS"),
            "log_path=" + os.path.join(self.reports, "asan")]))
        env["UBSAN_OPTIONS"] = ":".join(filter(None, [
            "halt_on_error=1:print_stacktrace=1", os.environ.get("UBSAN_OPTIONS"),
            "log_path=" + os.path.join(self.reports, "ubsan")]))
        # The results window's save dialogs start in the home folder: what the
        # monkey may save there stays in its own.
        env["HOME"] = os.path.join(self.desktop.dir, "home")
        os.mkdir(env["HOME"])
        self.process = self.desktop.start([self.program], "torvela", env=env)
        self.known = {}
        self.main = poll(lambda: self._alive() and self._window(MAIN),
                         "the main window", timeout=self.deadline())
        self.main_origin = self.main.origin
        # Another program to take the focus away to: no buttons, so no click ends it.
        self.other = self.desktop.start(["xmessage", "-geometry", "+950+620", "-buttons", "",
                                         "another program"], "xmessage")
        self.other_window = self.desktop.wait_window("xmessage")
        self.frames = {}

    def deadline(self, seconds=DEADLINE):
        return seconds * self.slowness

    def close(self):
        if self.desktop:
            self.desktop.close()

    # --- the program's windows ------------------------------------------------

    def _alive(self):
        if self.process.poll() is not None:
            raise Failure(self.ending())
        return True

    def ending(self):
        status = self.process.returncode
        if status < 0:
            return f"the program died of {signal.Signals(-status).name}"
        return f"the program ended with status {status}"

    def _window(self, title):
        return self.visible().get(title)

    def visible(self):
        """Title -> window for the program's shown windows."""
        shown = {}
        for wid in self.desktop.managed_windows():
            if wid not in self.known:
                owner = self.desktop.window_owner(wid)
                if owner is None:
                    continue
                pid, title = owner
                self.known[wid] = Window(self.desktop, wid, title) if pid == self.process.pid else None
            if self.known[wid]:
                shown[self.known[wid].title] = self.known[wid]
        return shown

    def frame_of(self, window):
        # The windows are never moved, so each one's place is learnt once.
        if window.wid not in self.frames:
            self.frames[window.wid] = (window.geometry(), window.frame())
        return self.frames[window.wid]

    def client_origin(self, window):
        return self.frame_of(window)[0][:2]

    def safe(self, x, y, windows):
        """Whether a click at (x, y) of the screen misses every window's title
        bar and border, where it could open the window manager's menu."""
        for window in list(windows) + [self.other_window]:
            (cx, cy, cw, ch), (fx, fy, fw, fh, _) = self.frame_of(window)
            in_frame = fx <= x < fx + fw and fy <= y < fy + fh
            in_client = cx <= x < cx + cw and cy <= y < cy + ch
            if in_frame and not in_client:
                return False
        return True

    # --- events ---------------------------------------------------------------

    def note(self, text):
        self.history.append(f"#{self.index} {text}")

    def run_events(self):
        for self.index in range(self.events):
            event = plan(self.seed, self.index)
            self.perform(event)
            self._alive()
            self.check_reports()
            if (self.index + 1) % CHECKPOINT_EVERY == 0 or self.index + 1 == self.events:
                self.checkpoint()

    def perform(self, event):
        kind = event["kind"]
        windows = self.visible() if kind not in ("key", "type") else None
        if kind == "click":
            self.click(event, windows)
        elif kind == "key":
            self.note(f"key {event['keys']}")
            self.desktop.key(event["keys"], delay=0)
        elif kind == "type":
            if event["text"].isascii():
                self.note(f"type {event['text']!r}")
                self.desktop.type(event["text"], delay=8)
            else:
                # xdotool types what the keymap lacks by rebinding a key, and
                # after such rebinding the window manager or the toolkit now
                # and then drops the next click; no keyboard does that, so
                # such text comes in by the clipboard.
                self.paste(dict(event, megabyte=False, target="focus"), windows)
        elif kind == "paste":
            self.paste(event, windows)
        elif kind == "hold":
            self.hold(event, windows)
        elif kind == "burst":
            self.burst(event, windows)
        elif kind == "away":
            self.away(event, windows)
        elif kind == "close":
            self.close_secondary(event, windows)
        elif kind == "wait":
            if event["start"]:
                self.tap_main(START_BUTTON, 0.5, 0.5, windows)
            self.note(f"wait {event['seconds']:.1f} s" + (" after Start" if event["start"] else ""))
            time.sleep(event["seconds"])

    def choose_window(self, u, windows):
        weights = [(MAIN, 0.55), (SETTINGS, 0.35), (RESULTS, 0.10), (SERIES, 0.05)]
        present = [(title, w) for title, w in weights if title in windows]
        if not present:
            raise Failure("none of the program's windows is listed by the window manager")
        total = sum(w for _, w in present)
        for title, w in present:
            if u < w / total:
                return title
            u -= w / total
        return present[-1][0]

    def regions(self, title, region):
        if title == MAIN:
            return {"button": BUTTONS, "field": [COUNT_TEXT], "arrow": COUNT_ARROWS,
                    "log": [LOG_BOX]}.get(region, [(0, 0, *MAIN_SIZE)])
        if title == SETTINGS:
            return {"button": [OK_BOX], "field": FIELD_TEXTS,
                    "arrow": FIELD_ARROWS}.get(region, [(0, 0, *SETTINGS_SIZE)])
        return None

    def place(self, event, windows, region=None, title=None):
        """The window and the screen point an event aims at."""
        title = title or self.choose_window(event["window"], windows)
        window = windows[title]
        boxes = self.regions(title, region or event["region"])
        if boxes is None:
            # A window whose layout the monkey doesn't know: anywhere in it.
            boxes = [(0, 0, *self.frame_of(window)[0][2:])]
        x, y, w, h = boxes[min(int(event["pick"] * len(boxes)), len(boxes) - 1)]
        ox, oy = self.client_origin(window)
        return title, (ox + x + int(event["fx"] * w), oy + y + int(event["fy"] * h))

    def click(self, event, windows):
        title, (x, y) = self.place(event, windows)
        if not self.safe(x, y, windows.values()):
            self.note(f"click {title} at {(x, y)} skipped: a frame is there")
            return
        self.note(f"click {title} {event['region']} at {(x, y)}")
        self.desktop.tap(x, y)

    def tap_main(self, box, fx, fy, windows):
        x, y, w, h = box
        ox, oy = self.main_origin
        point = (ox + x + int(fx * w), oy + y + int(fy * h))
        if self.safe(*point, windows.values()):
            self.desktop.tap(*point)

    def paste(self, event, windows):
        if event["megabyte"] and not self.big_paste:
            self.note("paste a megabyte of digits: skipped (TORVELA_MONKEY_BIG_PASTE=0)")
            return
        if event["megabyte"]:
            self.megabytes.append(self.index)
        data = MEGABYTE if event["megabyte"] else event["text"].encode()
        what = "a megabyte of digits" if event["megabyte"] else repr(event["text"][:40])
        if self.holder:
            self.desktop.drop(self.holder)
        self.holder = self.desktop.own_clipboard(data)
        where = "where the focus is"
        if event["target"] != "focus":
            region = event["target"]
            title, point = self.place(event, windows, region=region)
            if self.safe(*point, windows.values()):
                self.desktop.tap(*point)
                where = f"{title} {region} at {point}"
        self.note(f"paste {what} {where}")
        self.desktop.key("ctrl+v", delay=0)

    def hold(self, event, windows):
        title, (x, y) = self.place(event, windows, region="arrow")
        if not self.safe(x, y, windows.values()):
            self.note(f"hold {title} arrow skipped: a frame is there")
            return
        self.note(f"hold {title} arrow at {(x, y)} for {event['seconds']:.2f} s")
        self.desktop.hold(x, y, event["seconds"])

    def burst(self, event, windows):
        # Raises the main window first, so that the presses reach it.
        self.tap_main((*EMPTY_SPOT, 1, 1), 0, 0, windows)
        boxes = {"Start": START_BUTTON, "Meraj": MERAJ_BUTTON, "Stop": STOP_BUTTON}
        self.note("burst " + " ".join(event["presses"]))
        for name in event["presses"]:
            self.tap_main(boxes[name], 0.5, 0.5, windows)

    def away(self, event, windows):
        x, y, w, h = self.other_window.geometry()
        self.desktop.tap(x + w // 2, y + h // 2)
        try:
            poll(lambda: self.desktop.active_window() == self.other_window.wid,
                 "the other program to have the focus", timeout=self.deadline(2))
            away = "away"
        except AssertionError:
            away = "away (it never had the focus)"
        title, point = self.place(event, windows, region="anywhere")
        if title == MAIN:
            point = (self.main_origin[0] + EMPTY_SPOT[0], self.main_origin[1] + EMPTY_SPOT[1])
        elif title == SETTINGS:
            ox, oy = self.client_origin(windows[SETTINGS])
            point = (ox + SETTINGS_QUIET_SPOT[0], oy + SETTINGS_QUIET_SPOT[1])
        if not self.safe(*point, windows.values()):
            self.note(f"focus {away} to another program; back to {title} skipped: a frame is there")
            return
        self.note(f"focus {away} to another program and back to {title} at {point}")
        self.desktop.tap(*point)

    def close_secondary(self, event, windows):
        secondary = [t for t in (SETTINGS, RESULTS, SERIES) if t in windows]
        if not secondary:
            self.note("Alt+F4: no secondary window")
            return
        title = secondary[int(event["pick"] * len(secondary))]
        if self.press_alt_f4(windows[title]):
            self.note(f"Alt+F4 on {title}")
        else:
            self.note(f"Alt+F4 on {title} skipped: it did not keep the focus")

    def press_alt_f4(self, window):
        """Alt+F4, but only once the window has held the focus for a moment:
        the same keys on the main window would end the program."""
        # Not a click: the main window may lie over any spot of the other one.
        self.desktop.run("xdotool", "windowactivate", window.wid, check=False)
        seen = []

        def settled():
            seen.append(self.desktop.active_window() == window.wid)
            return len(seen) >= 3 and all(seen[-3:])
        try:
            poll(settled, "focus", timeout=self.deadline(2))
        except AssertionError:
            return False
        self.desktop.key("alt+F4", delay=0)
        return True

    # --- checks -----------------------------------------------------------------

    def check_reports(self):
        reports = sorted(os.listdir(self.reports))
        if reports:
            # The sanitizer opens its file before it has written the stack,
            # and ends the program once it has.
            try:
                poll(lambda: self.process.poll() is not None, "the reporting program to end",
                     timeout=self.deadline())
            except AssertionError:
                pass
            texts = []
            for name in reports:
                with open(os.path.join(self.reports, name), errors="replace") as report:
                    texts.append(f"--- {name}\n{report.read()[-6000:]}")
            raise Failure("a sanitizer report:\n" + "\n".join(texts))

    def checkpoint(self):
        self.note("checkpoint")
        self._alive()
        self.check_reports()
        if self.holder:
            self.desktop.drop(self.holder)
            self.holder = None
        self.settle_windows()
        values = self.apply_initial_values()
        # Read first, so that the program has dealt with its activation
        # before the bob is looked at.
        log = self.log_lines()
        bob = self.check_bob(**values)
        reading = self.check_meraj(log)
        rss_mb = self.check_memory()
        self.clear_clipboard()
        print(f"checkpoint after event {self.index}: length {values['length']} cm, bob {bob},"
              f" Meraj added {reading!r}, {rss_mb:.0f} MB resident,"
              f" {time.monotonic() - self.began:.0f} s", flush=True)

    def settle_windows(self):
        """Back to the main window and at most the initial-values window."""
        windows = self.visible()
        # The program's save dialogs (the results', the series' and the
        # protocol's) are its own; Escape closes them as a person would.
        for title in sorted(set(windows) & SAVE_DIALOGS):
            self.escape_all(title)
            windows = self.visible()
        for title in DIALOGS:
            if title in windows:
                self.escape_all(title)
                windows = self.visible()
        # The series window, and any question or message box of it, which
        # bears its title: Escape hides the one and cancels the others.
        if SERIES in windows:
            self.escape_all(SERIES)
            windows = self.visible()
        strangers = set(windows) - {MAIN, SETTINGS, RESULTS}
        if strangers:
            raise Failure(f"windows the monkey doesn't know: {sorted(strangers)}")
        if MAIN not in windows:
            raise Failure("the main window is not shown")
        if RESULTS in windows:
            results = windows[RESULTS]
            self.desktop.run("xdotool", "windowactivate", results.wid, check=False)
            self.desktop.key("Escape")
            try:
                poll(lambda: RESULTS not in self.visible(), "the results window to close",
                     timeout=self.deadline(2))
            except AssertionError:
                self.press_alt_f4(results)
                poll(lambda: RESULTS not in self.visible(), "the results window to close",
                     timeout=self.deadline())

    def escape_all(self, title):
        """Escape on each window of that title until none is shown: a dialog
        may stand in front of another of the same title."""
        for _ in range(6):
            window = self.visible().get(title)
            if window is None:
                return
            self.desktop.run("xdotool", "windowactivate", window.wid, check=False)
            self.desktop.key("Escape")
            try:
                poll(lambda: self.visible().get(title) is not window,
                     f"the window {title!r} to close", timeout=self.deadline(2))
            except AssertionError:
                pass
        if title in self.visible():
            raise Failure(f"Escape does not close the window {title!r}")

    def apply_initial_values(self):
        """Reads the initial-values fields and applies them with OK; returns
        the values in force, as the program reads the texts."""
        ox, oy = self.main_origin
        # A key sent just before the checkpoint (Ctrl+R) may open a window
        # over the main one only now, after the windows were settled.
        for attempt in range(3):
            self.desktop.tap(ox + EMPTY_SPOT[0], oy + EMPTY_SPOT[1])
            try:
                poll(lambda: self.desktop.active_window() == self.main.wid,
                     "the main window to have the focus", timeout=self.deadline(3))
                break
            except AssertionError:
                if attempt == 2:
                    raise
                self.note("checkpoint: the main window did not take the focus; settling again")
                self.settle_windows()
        self.desktop.tap(ox + NASTAVENIA[0], oy + NASTAVENIA[1])
        # Looked up again on every try: showing it may give it a new X
        # window (seen under the sanitizers), and the old id never gets the
        # focus.
        def focused_settings():
            settings = self.visible().get(SETTINGS)
            return settings if settings and self.desktop.active_window() == settings.wid else None
        settings = poll(focused_settings, "the initial-values window to have the focus",
                        timeout=self.deadline())
        texts = {name: self.text_of(settings, place)
                 for name, place in (("speed", SPEED), ("length", LENGTH), ("angle", ANGLE))}
        values = {name: read_spin_value(text, *RANGES[name]) for name, text in texts.items()}
        self.note(f"checkpoint: fields {texts} -> {values}")
        settings.click(*OK)
        poll(lambda: SETTINGS not in self.visible(), "the initial-values window to hide",
             timeout=self.deadline())
        poll(lambda: self.desktop.active_window() == self.main.wid,
             "the main window to have the focus", timeout=self.deadline())
        return values

    def text_of(self, window, place):
        """The whole text of the field or log at place, through the clipboard."""
        def copy():
            window.click(*place)
            self.desktop.key("ctrl+a", "ctrl+c")
        # A first try can miss: the keys may reach the window before the
        # click has given the field the focus.
        for _ in range(2):
            try:
                return self.desktop.copied_text(copy, timeout=self.deadline(3))
            except AssertionError:
                pass
        # An empty text copies nothing; one typed digit shows whether it is.
        probe = self.desktop.copied_text(lambda: (copy(), self.desktop.key("End", "7"), copy()),
                                         timeout=self.deadline(3))
        if probe != "7":
            raise Failure(f"the text at {place} in {window.title!r} could not be copied,"
                          f" then read {probe[:80]!r}")
        self.desktop.key("BackSpace")
        return ""

    def grab(self):
        ox, oy = self.main_origin
        return self.desktop.screenshot().crop(ox, oy, *MAIN_SIZE)

    def check_bob(self, speed, length, angle):
        radius = 3 * length
        first = self.grab()
        began = time.monotonic()
        still = True
        while time.monotonic() < began + 0.4 * min(self.slowness, 2):
            if self.grab().crop(*SWING_AREA) != first.crop(*SWING_AREA):
                still = False
                break
        if still:
            left, top = first_box(angle, speed, length)
            return self.check_still_bob(first, (left + BOB_RADIUS, top + BOB_RADIUS))
        return self.check_moving_bob(radius)

    def check_still_bob(self, image, centre):
        """At rest, the bob is where the first step from the fields puts it."""
        fraction = visible_fraction(centre)
        discs = find_discs(image)
        where = f"the still bob, expected at {centre} ({fraction:.0%} visible), found {discs}"
        # A circle fitted to the arc of a half-hidden disc may miss its centre
        # by a few pixels; the black pixels checked below pin it anyway.
        allowed = 2 if fraction >= 0.6 else 4
        for cx, cy, _ in discs:
            if math.dist((cx, cy), centre) > allowed:
                raise Failure(f"a disc away from {where}")
        if fraction >= 0.6 and not discs:
            raise Failure(f"no disc for {where}")
        width, height = MAIN_SIZE
        for dy in range(-16, 17, 4):
            for dx in range(-16, 17, 4):
                x, y = round(centre[0] + dx), round(centre[1] + dy)
                if (dx * dx + dy * dy <= 256 and 0 <= x < width and 0 <= y < height
                        and not _COVERED[y * width + x] and not image.is_black(x, y)):
                    raise Failure(f"{(x, y)} not black for {where}")
        return f"still at {centre}, {fraction:.0%} visible"

    def check_moving_bob(self, radius):
        """In a swing, every disc seen lies on the circle of the length in
        force, and one is seen before long."""
        misses = []

        def on_circle():
            seen = [d for d in find_discs(self.grab())
                    if visible_fraction(d[:2]) >= 0.6]
            off = [d for d in seen if abs(math.dist(d[:2], PIVOT) - radius) > 2]
            if off:
                misses.append(off)
                # A grab can catch a repaint half done; only a lasting miss counts.
                if len(misses) >= 3:
                    raise Failure(f"discs off the circle of radius {radius} around {PIVOT}"
                                  f" in three grabs in a row: {misses}")
                return False
            misses.clear()
            return bool(seen)
        try:
            poll(on_circle, "", timeout=self.deadline(6))
        except AssertionError:
            raise Failure(f"no bob seen in a swing on the circle of radius {radius}") from None
        return "swinging on its circle"

    def log_lines(self):
        # split, not splitlines: an empty last line must still count.
        return self.text_of(self.main, LOG).split("\n")

    def check_meraj(self, before):
        ox, oy = self.main_origin
        self.desktop.tap(ox + MERAJ[0], oy + MERAJ[1])
        pressed = time.monotonic()
        limit = 1.0 * self.slowness
        seen = []

        def changed():
            asked = time.monotonic()
            seen[:] = [self.log_lines(), asked]
            return seen[0] != before
        try:
            poll(changed, "", timeout=self.deadline())
        except AssertionError:
            raise Failure(f"Meraj added nothing to the log; it ends {before[-3:]}") from None
        after, asked = seen
        # In an emptied log the reading takes the one empty line.
        kept = before if before != [""] else []
        if after[:-1] != kept or not READING.match(after[-1]):
            raise Failure(f"Meraj changed the log from ...{before[-3:]} to ...{after[-4:]}"
                          f" ({len(before)} lines, then {len(after)})")
        if asked - pressed > limit:
            raise Failure(f"Meraj's line came {asked - pressed:.2f} s after the press"
                          f" (allowed {limit:.1f} s)")
        self.note(f"checkpoint: Meraj added {after[-1]!r}")
        return after[-1]

    def rss_bound_mb(self):
        return self.rss_base_mb + self.rss_per_pasted_mb * len(self.megabytes)

    def check_memory(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            rss_kb = int(re.search(r"^VmRSS:\s+(\d+) kB", status.read(), re.M).group(1))
        self.peak_rss_mb = max(self.peak_rss_mb, rss_kb / 1024)
        self.note(f"checkpoint: resident memory {rss_kb / 1024:.0f} MB")
        if rss_kb > self.rss_bound_mb() * 1024:
            raise Failure(f"resident memory {rss_kb / 1024:.0f} MB over the bound of"
                          f" {self.rss_bound_mb()} MB ({len(self.megabytes)} megabytes pasted)")
        return rss_kb / 1024

    def clear_clipboard(self):
        # The checks leave the log on the clipboard; the monkey's Ctrl+V must
        # not paste it back.
        self.desktop.drop(self.desktop.own_clipboard(b""))

    def finish(self):
        """The program ends cleanly by Alt+F4 on its main window."""
        self.index = self.events
        ox, oy = self.main_origin
        self.desktop.tap(ox + EMPTY_SPOT[0], oy + EMPTY_SPOT[1])
        poll(lambda: self.desktop.active_window() == self.main.wid,
             "the main window to have the focus", timeout=self.deadline())
        self.note("Alt+F4 on the main window")
        self.desktop.key("alt+F4")
        try:
            poll(lambda: self.process.poll() is not None, "", timeout=self.deadline())
        except AssertionError:
            raise Failure("the program did not end on Alt+F4 on its main window") from None
        self.check_reports()
        if self.process.returncode != 0:
            raise Failure(self.ending())

    def report(self, failure):
        if (self.process and self.process.poll() is not None and self.index < self.events
                and not str(failure).startswith(self.ending())):
            # A wait that timed out may have been waiting on a dead program.
            failure = f"{self.ending()} ({failure})"
        elif self.process and isinstance(failure, AssertionError):
            failure = f"{failure}; the program lives, so it may be busy or hung"
        print(f"FAILED: {failure}", file=sys.stderr)
        print(f"seed={self.seed} event={self.index}", file=sys.stderr)
        print(f"replay: TORVELA_MONKEY_SEED={self.seed}"
              f" TORVELA_MONKEY_EVENTS={min(self.index + 1, self.events)}"
              f" TORVELA_MONKEY_BIG_PASTE={int(self.big_paste)}", file=sys.stderr)
        print("the last events:", file=sys.stderr)
        for line in self.history:
            print("  " + line, file=sys.stderr)
        if self.megabytes:
            print("megabyte pastes at events " + ", ".join(map(str, self.megabytes)),
                  file=sys.stderr)
        try:
            print("the program's output:\n" + self.desktop.log(self.process), file=sys.stderr)
            path = os.path.join(tempfile.gettempdir(),
                                f"torvela-monkey-{self.seed}-{self.index}.png")
            with open(path, "wb") as picture:
                picture.write(self.desktop.screenshot().png())
            print(f"the screen: {path}", file=sys.stderr)
        except Exception as error:  # the report must not hide the failure
            print(f"(no more to show: {error})", file=sys.stderr)


def sanitized(program):
    with open(program, "rb") as binary:
        content = binary.read()
    return b"libasan.so" in content or b"__asan_init" in content


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built torvela")
    parser.add_argument("--slow", type=float,
                        help="multiply the deadlines by this (default: 4 for a build"
                             " with AddressSanitizer, else 1)")
    options = parser.parse_args()
    program = os.path.abspath(options.program)
    seed = int(os.environ.get("TORVELA_MONKEY_SEED", DEFAULT_SEED))
    events = int(os.environ.get("TORVELA_MONKEY_EVENTS", DEFAULT_EVENTS))
    big_paste = os.environ.get("TORVELA_MONKEY_BIG_PASTE", "1") != "0"
    is_sanitized = sanitized(program)
    slowness = options.slow or float(os.environ.get("TORVELA_MONKEY_SLOW", 0)) or (
        SANITIZED_SLOWNESS if is_sanitized else 1.0)
    print(f"monkey: seed={seed} events={events} big paste {'on' if big_paste else 'off'};"
          f" {'AddressSanitizer build' if is_sanitized else 'plain build'},"
          f" deadlines x{slowness:g}", flush=True)
    # A SIGTERM unwinds like Ctrl+C, so that the X server and the program end too.
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    monkey = Monkey(program, seed, events, big_paste, slowness, is_sanitized)
    began = time.monotonic()
    try:
        monkey.start()
        monkey.run_events()
        monkey.finish()
    except (Failure, AssertionError) as failure:
        monkey.report(failure)
        sys.exit(1)
    except Exception as failure:
        # A fault of the monkey's own still gets the seed and the events.
        traceback.print_exc()
        monkey.report(f"the monkey itself failed: {failure!r}")
        sys.exit(1)
    finally:
        monkey.close()
    print(f"monkey: {events} events in {time.monotonic() - began:.0f} s, peak resident"
          f" memory {monkey.peak_rss_mb:.0f} MB (bound {monkey.rss_bound_mb()} MB)")


if __name__ == "__main__":
    main()
