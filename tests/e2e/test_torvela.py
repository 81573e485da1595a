#!/usr/bin/env python3
"""The built program on a real X server, worked by mouse and keyboard.

    test_torvela.py --program PATH [unittest options]
"""

import argparse
import math
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import time
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xdesktop import Desktop, Window, poll  # noqa: E402

MAIN = "Torvela"
SETTINGS = "Zadaj pociatocne hodnoty"
RESULTS = "Výsledky merania"
SERIES = "Séria meraní"
SAVE_CSV = "Uložiť merania ako CSV"
SAVE_SERIES = "Uložiť sériu"
PROTOCOL = "Protokol"
SAVE_PROTOCOL_PDF = "Uložiť protokol ako PDF"
OPEN_SERIES = "Otvoriť sériu alebo merania"
REAL_RUN = "Pridať skutočné meranie"

# Places in the main window's client area.
NASTAVENIA = (541, 44)
START = (541, 228)
MERAJ = (540, 260)
STOP = (540, 300)
LOG = (56, 200)
COUNT = (36, 405)
EMPTY_SPOT = (560, 420)
PIVOT = (308, 48)
SWING_AREA = (121, 33, 376, 400)

# What a teacher works the lab with, as rectangles of the main window's client
# area: its four buttons, the count field and the pendulum's picture.
LAB_IN_SIGHT = {
    "Nastavenia": (504, 32, 75, 25),
    "Start": (504, 216, 75, 25),
    "Meraj": (504, 248, 73, 25),
    "Stop": (504, 288, 73, 25),
    "Počet meraní": (16, 392, 73, 26),
    "the pendulum": (120, 32, 380, 403),
}

# Places in the initial-values window's client area: the text part of each field.
SPEED = (184, 19)
LENGTH = (184, 59)
ANGLE = (184, 99)
OK = (197, 140)

# The results window's buttons, from the client area's bottom-right corner.
KOPIROVAT_FROM_CORNER = (228, 22)
ULOZIT_CSV_FROM_CORNER = (140, 22)
# Qt's save dialog's list of file types, from its client area's bottom-left corner.
FILE_TYPES_FROM_CORNER = (300, 24)

BOB = 40
STARTUP_BOX = (340, 323)
# Where the bob is drawn before the first activation puts it in place.
UNSTEPPED_BOX = (288, 340)
DEFAULTS = {"angle": 10, "speed": 0, "length": 100}

G = 9.8066501617431640625


def write_exact_lesson(path, lengths_cm, angle=10):
    """A series file of runs timed without error at every pass through the
    bottom, whole milliseconds, ten intervals each."""
    amplitude = math.radians(angle)
    a, b = 1.0, math.cos(amplitude / 2)
    while abs(a - b) > 1e-15:
        a, b = (a + b) / 2, math.sqrt(a * b)
    rows = ["run,n,t_s,length_cm,angle_deg,speed_cm_s,periods_per_interval,in_fit"]
    for run, length in enumerate(lengths_cm, 1):
        half_ms = 1000 * math.pi * math.sqrt(length / 100 / 9.80665) / a
        for n in range(11):
            rows.append(f"{run},{n + 1},{round(n * half_ms) / 1000:.3f},{length},{angle},0,0.5,1")
    with open(path, "w", newline="") as file:
        file.write("\r\n".join(rows) + "\r\n")


def line_slope_and_residuals(times):
    """The least-squares line through times against their number: its slope
    and the squared residuals' sum."""
    n = len(times)
    mean_k, mean_t = (n - 1) / 2, sum(times) / n
    spread = sum((k - mean_k) ** 2 for k in range(n))
    slope = sum((k - mean_k) * (t - mean_t) for k, t in enumerate(times)) / spread
    residuals = sum((t - mean_t - slope * (k - mean_k)) ** 2 for k, t in enumerate(times))
    return slope, residuals, spread


def gravity_by_effective_variance(points):
    """g and u(g) from T² = b·L through the origin, each point (L [m], u(L) [m],
    T [s], u(T) [s]) weighted by 1/(u(T²)² + (b·u(L))²), b iterated."""
    b = sum(l * t * t for l, _, t, _ in points) / sum(l * l for l, _, _, _ in points)
    for _ in range(100):
        w = [1 / ((2 * t * ut) ** 2 + (b * ul) ** 2) for _, ul, t, ut in points]
        sxx = sum(wi * l * l for wi, (l, _, _, _) in zip(w, points))
        new = sum(wi * l * t * t for wi, (l, _, t, _) in zip(w, points)) / sxx
        if abs(new - b) <= 1e-13 * abs(b):
            break
        b = new
    g = 4 * math.pi ** 2 / b
    return g, g * (1 / math.sqrt(sxx)) / b


def spreadsheet_rows(path):
    """The first sheet of a flat OpenDocument spreadsheet as rows of cells,
    each (value type, value, text); empty cells are (None, None, "")."""
    office = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    table = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
    text = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
    sheet = ElementTree.parse(path).getroot().find(f".//{{{table}}}table")
    rows = []
    for row in sheet.iter(f"{{{table}}}table-row"):
        cells = []
        for cell in row.iter(f"{{{table}}}table-cell"):
            content = (cell.get(f"{{{office}}}value-type"), cell.get(f"{{{office}}}value"),
                       "\n".join("".join(p.itertext()) for p in cell.iter(f"{{{text}}}p")))
            cells += [content] * int(cell.get(f"{{{table}}}number-columns-repeated", "1"))
        # A sheet ends in blank rows and cells repeated to its edge.
        while cells and cells[-1][0] is None and not cells[-1][2]:
            cells.pop()
        if cells:
            rows.append(cells)
    return rows


def first_box(angle, speed, length):
    """The bob's box after one step from these initial values."""
    th0 = angle * math.pi / 180
    om0 = speed / length
    h = 0.01
    k = -(G * 100) / length
    wp = om0 + h * k * math.sin(th0)
    th1 = th0 + (om0 + wp) * (h / 2)
    left = 288 + math.sin(th1) * length * 3
    top = 28 + math.cos(th1) * length * 3
    return round(left), round(top)


def distance_to_segment(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def picture_faults(image, box, previous=None):
    """What is wrong with the bob at box and its rod in a grab of the client area.

    The probes sit two pixels in and two out of the disc's edge, so a bob
    off by more than a pixel either way shows.
    """
    left, top = box
    centre = (left + BOB // 2, top + BOB // 2)
    cx, cy = centre
    faults = []
    for p in [centre, (left + 1, cy), (left + BOB - 2, cy), (cx, top + 1), (cx, top + BOB - 2)]:
        if not image.is_black(*p):
            faults.append(f"{p} in the disc is {image.pixel(*p)}")
    outside = [(left - 2, cy), (left + BOB + 1, cy), (cx, top - 2), (cx, top + BOB + 1)]
    if previous and math.dist(previous, box) > BOB + 2:
        outside.append((previous[0] + BOB // 2, previous[1] + BOB // 2))
    for p in outside:
        # The rod itself is black where it meets the disc.
        if distance_to_segment(p, PIVOT, centre) > 2 and image.is_black(*p):
            faults.append(f"{p} outside the disc is black")
    # Along the rod between the pivot's circle and the disc, allowing for the
    # rounding of a 1-pixel line.
    length = math.dist(PIVOT, centre)
    for along in range(12, int(length) - BOB // 2 - 2, 8):
        x = round(PIVOT[0] + (cx - PIVOT[0]) * along / length)
        y = round(PIVOT[1] + (cy - PIVOT[1]) * along / length)
        if not any(image.is_black(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            faults.append(f"no rod at {(x, y)}")
    return faults


class Torvela(unittest.TestCase):
    program_path = None
    desktop = None

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()

    def setUp(self):
        self.process = None
        self.launch()

    def launch(self, keep_data=False, env=None):
        """A fresh program, once its first activation has put the bob in place;
        with keep_data, one that finds what the last one left; with env, in
        that environment instead of the desktop's."""
        if self.process:
            self.desktop.stop(self.process)
        if not keep_data:
            self.desktop.forget_data()
        self.process = self.desktop.start([self.program_path], "torvela", env=env)
        # Unlike tearDown, cleanups also run when setUp fails.
        self.addCleanup(self.desktop.stop, self.process)
        self.main = self.desktop.wait_window(MAIN)
        if not keep_data:
            self.wait_bob(STARTUP_BOX)

    # --- looking -----------------------------------------------------------

    def wait_bob(self, box, previous=None):
        faults = []

        def right():
            faults[:] = picture_faults(self.main.grab(), box, previous)
            return not faults
        poll(right, lambda: f"the bob at {box}: " + "; ".join(faults[:8]))

    def swing_area(self):
        return self.main.grab(area=SWING_AREA)

    def wait_moving(self):
        before = self.swing_area()
        poll(lambda: self.swing_area() != before, "the bob to move")

    def assert_still(self, stretch=0.5):
        """The swing area alike in every grab over a stretch of time."""
        first = self.swing_area()
        began = time.monotonic()
        frames = 1
        while time.monotonic() < began + stretch or frames < 3:
            if self.swing_area() != first:
                self.fail(f"the bob moved within {time.monotonic() - began:.2f} s")
            frames += 1

    def log_lines(self):
        def copy():
            self.main.click(*LOG)
            self.desktop.key("ctrl+a", "ctrl+c")
        return self.desktop.copied_text(copy).splitlines()

    def wait_log(self, count):
        """The log once it has count lines."""
        lines = []

        def long_enough():
            lines[:] = self.log_lines()
            return len(lines) >= count
        poll(long_enough, lambda: f"{count} lines in the log, have {lines}")
        return lines

    def field_text(self, window, place):
        def copy():
            window.click(*place)
            self.desktop.key("ctrl+a", "ctrl+c")
        return self.desktop.copied_text(copy)

    # --- doing -------------------------------------------------------------

    def open_settings(self):
        self.main.click(*NASTAVENIA)
        settings = self.desktop.wait_window(SETTINGS)
        self.desktop.wait_active(settings)
        return settings

    def enter(self, window, place, entry):
        """Types a text over the field's, or presses keys in it."""
        window.click(*place)
        if isinstance(entry, str):
            self.desktop.key("ctrl+a")
            self.desktop.type(entry)
        else:
            self.desktop.key(*entry)

    # --- cases -------------------------------------------------------------

    def test_startup(self):
        image = self.main.grab()
        self.assertEqual(picture_faults(image, STARTUP_BOX, previous=UNSTEPPED_BOX), [])
        self.assertEqual(self.desktop.visible_windows(SETTINGS), [])
        self.assertEqual(self.log_lines(), ["Memo1"])
        self.assertEqual(self.field_text(self.main, COUNT), "10")
        self.assert_still()

    def test_initial_values_are_applied(self):
        """Each way back from the initial-values window restarts the swing from its fields."""
        def by_ok(settings):
            settings.click(*OK)

        def by_enter(settings):
            self.desktop.key("Return")

        def by_close_box(settings):
            settings.click_close_box()

        def by_click_on_main(settings):
            self.main.click(*EMPTY_SPOT)

        # how, what goes into the fields (typed text or keys), values the
        # fields then hold, whether the initial-values window stays
        cases = [
            (by_ok, [(ANGLE, "-20"), (LENGTH, "80")], {"angle": -20, "length": 80}, False),
            (by_ok, [(ANGLE, "30"), (LENGTH, "60")], {"angle": 30, "length": 60}, False),
            (by_ok, [(SPEED, ["Up"] * 20), (LENGTH, ["Down"] * 5), (ANGLE, "0")],
             {"speed": 200, "length": 50, "angle": 0}, False),
            (by_enter, [(ANGLE, "0")], {"angle": 0}, False),
            (by_enter, [(ANGLE, "-20"), (SPEED, "+0")], {"angle": -20}, False),
            (by_close_box, [(ANGLE, "-20")], {"angle": -20}, False),
            (by_click_on_main, [(ANGLE, "15"), (LENGTH, "120")],
             {"angle": 15, "length": 120}, True),
        ]
        for how, entries, values, stays in cases:
            values = dict(DEFAULTS, **values)
            with self.subTest(how=how.__name__, **values):
                self.launch()
                settings = self.open_settings()
                for place, entry in entries:
                    self.enter(settings, place, entry)
                how(settings)
                if stays:
                    self.desktop.wait_window(SETTINGS)
                else:
                    self.desktop.wait_hidden(SETTINGS)
                self.desktop.wait_active(self.main)
                self.wait_bob(first_box(**values), previous=STARTUP_BOX)

    def test_readings_between_start_and_stop(self):
        self.main.click(*START)
        self.wait_moving()
        began = time.monotonic()
        self.main.click(*MERAJ)
        # At least one tick of the model clock between the two readings.
        self.wait_moving()
        self.main.click(*MERAJ)
        self.main.click(*STOP)
        lines = self.wait_log(4)
        spent = time.monotonic() - began
        self.assertEqual(len(lines), 4, lines)
        self.assertEqual(lines[:2], ["Memo1", "1 - 0.00 s"])
        self.assertRegex(lines[2], r"^2 - \d+\.\d\d s$")
        self.assertEqual(lines[3], "-" * 15)
        seconds = float(lines[2].split()[2])
        self.assertGreater(seconds, 0)
        # The model clock cannot run ahead of the wall clock.
        self.assertLessEqual(seconds, spent + 0.05)
        self.assert_still()

    def test_count_ends_the_run(self):
        self.enter(self.main, COUNT, "2")
        self.desktop.key("Tab")
        self.assertEqual(self.field_text(self.main, COUNT), "2")
        self.main.click(*START)
        self.wait_moving()
        self.main.click(*MERAJ)
        self.main.click(*MERAJ)
        self.wait_log(3)
        self.wait_moving()
        self.main.click(*MERAJ)
        lines = self.wait_log(4)
        self.assertEqual(len(lines), 4, lines)
        for number, line in enumerate(lines[1:], start=1):
            self.assertRegex(line, rf"^{number} - \d+\.\d\d s$")
        self.assert_still()

    def test_access_keys(self):
        self.desktop.key("alt+s")
        self.wait_moving()
        self.desktop.key("alt+n")
        settings = self.desktop.wait_window(SETTINGS)
        self.desktop.wait_active(settings)

    def test_f5_takes_a_reading_wherever_the_focus_is(self):
        """F5 with the focus on Start, in the log and in the count field: one
        reading each, nothing typed, no button pressed."""
        self.main.click(*START)  # the click leaves the focus on Start
        self.wait_moving()
        for place, lines in ((None, 2), (LOG, 3), (COUNT, 4)):
            if place:
                self.main.click(*place)
            self.desktop.key("F5")
            self.wait_log(lines)
        # Start pressed again would have begun the numbers anew, Stop added
        # its line of hyphens; anything typed would stand in the log or the
        # count field.
        lines = self.log_lines()
        self.assertEqual(lines[0], "Memo1")
        self.assertEqual([line.split(" - ")[0] for line in lines[1:]], ["1", "2", "3"], lines)
        self.assertTrue(all(re.fullmatch(r"\d+ - \d+\.\d\d s", line) for line in lines[1:]),
                        lines)
        self.assertEqual(self.field_text(self.main, COUNT), "10")
        self.wait_moving()  # still running

    def test_results_window(self):
        """Opened by Ctrl+R or the log's menu, it copies the readings out."""
        def by_shortcut():
            self.desktop.key("ctrl+r")

        def by_log_menu():
            ox, oy = self.main.origin
            self.desktop.run("xdotool", "mousemove", str(ox + LOG[0]), str(oy + LOG[1]),
                             "click", "3")
            # Up from no choice wraps round to the menu's last item, the
            # handbook; the series stand above it and the results above them.
            self.desktop.key("Up", "Up", "Up", "Return")

        self.main.click(*START)
        self.wait_moving()
        for _ in range(3):
            self.main.click(*MERAJ)
            self.wait_moving()
        self.main.click(*STOP)
        readings = [line for line in self.wait_log(5) if " - " in line]
        self.assertEqual(len(readings), 3, readings)

        for how in (by_shortcut, by_log_menu):
            with self.subTest(how=how.__name__):
                self.main.click(*EMPTY_SPOT)
                self.desktop.wait_active(self.main)
                how()
                results = self.desktop.wait_window(RESULTS)
                self.desktop.wait_active(results)

                def press_copy():
                    _, _, width, height = results.geometry()
                    results.click(width - KOPIROVAT_FROM_CORNER[0],
                                  height - KOPIROVAT_FROM_CORNER[1])
                rows = self.desktop.copied_text(press_copy).splitlines()
                self.assertEqual(rows[0], "n\tt [s]\tΔt [s]")
                times = [line.split(" - ")[1].removesuffix(" s") for line in readings]
                self.assertEqual([row.split("\t")[:2] for row in rows[1:4]],
                                 [[str(n), t] for n, t in enumerate(times, start=1)])
                self.assertEqual(rows[4], "")
                self.assertIn("L [cm]\t100", rows)
                self.desktop.key("Escape")
                self.desktop.wait_hidden(RESULTS)
        # The main window's swing and log are as they were.
        self.assertEqual([line for line in self.log_lines() if " - " in line], readings)
        self.assert_still()

    def slovak_locale(self):
        """A LOCPATH with sk_SK.UTF-8, built as the comma-locale unit tests
        build theirs: under a LANG the C library lacks, Qt gives a window whose
        title is not ASCII no WM_NAME, and the Slovak windows cannot be found."""
        folder = os.path.join(self.desktop.dir, "locale")
        locale = os.path.join(folder, "sk_SK.UTF-8")
        if not os.path.isdir(locale):
            os.makedirs(folder, exist_ok=True)
            made = subprocess.run(["localedef", "-c", "-i", "sk_SK", "-f", "UTF-8", locale],
                                  capture_output=True, text=True, timeout=120)
            self.assertTrue(os.path.isdir(locale),
                            f"no sk_SK.UTF-8 (install locales): {made.stdout}{made.stderr}")
        return folder

    def save_as(self, dialog_title, path, back_to):
        """Saves to path through the save dialog titled dialog_title, which has
        the focus; back when the file is there and back_to has the focus."""
        self.desktop.key("ctrl+a")
        self.desktop.type(path)
        self.desktop.key("Return")
        poll(lambda: os.path.exists(path), f"{path} to be saved")
        self.desktop.wait_hidden(dialog_title)
        self.desktop.wait_active(back_to)

    def save_readings_csv(self, results, path, first_type=False):
        """Uložiť CSV… in the results window to path, a new file, with the type
        the dialog proposes, or with first_type the first of its list."""
        self.assertFalse(os.path.exists(path), path)
        _, _, width, height = results.geometry()
        results.click(width - ULOZIT_CSV_FROM_CORNER[0], height - ULOZIT_CSV_FROM_CORNER[1])
        dialog = self.desktop.wait_window(SAVE_CSV)
        self.desktop.wait_active(dialog)
        if first_type:
            ox, oy, _, dialog_height = dialog.geometry()
            x, y = ox + FILE_TYPES_FROM_CORNER[0], oy + dialog_height - FILE_TYPES_FROM_CORNER[1]
            # Wheel up over the closed list steps to the entry above, and no
            # list drops down to catch the keys that follow.
            self.desktop.run("xdotool", "mousemove", str(x), str(y))
            poll(lambda: self.desktop.pointer() == (x, y), "the pointer on the file types")
            self.desktop.run("xdotool", "click", "--repeat", "3", "4")
            self.desktop.key("alt+n")  # back to the file name
        self.save_as(SAVE_CSV, path, results)

    def calc_import(self, path):
        """The CSV file as LibreOffice Calc opens it for a user in Slovakia who
        presses OK in its text import dialog, as spreadsheet_rows: the locale
        sk_SK, UTF-8, and the dialog's first settings, which split fields at
        tabs, commas and semicolons alike."""
        soffice = shutil.which("soffice")
        self.assertIsNotNone(soffice, "no soffice: tools/install-deps installs LibreOffice Calc "
                                      "(libreoffice-calc-nogui)")
        folder = os.path.join(self.desktop.dir, "calc")
        # The options: tab, comma and semicolon, '"' around text, UTF-8, from
        # the first line, every column Standard, the locale's language (0,
        # which Calc takes from LC_ALL or LANG), and as its dialog has them at
        # first, quoted fields not forced to text and no dates detected.
        options = "9/44/59,34,76,1,,0,false,false"
        env = dict(self.desktop.env, LANG="sk_SK.UTF-8", LC_ALL="sk_SK.UTF-8")
        # A profile of its own, so that no other LibreOffice takes the job.
        profile = "-env:UserInstallation=file://" + os.path.join(folder, "profile")
        # Slow the first time, when it fills the profile.
        done = subprocess.run([soffice, "--headless", profile,
                               f"--infilter=Text - txt - csv (StarCalc):{options}",
                               "--convert-to", "fods", "--outdir", folder, path],
                              env=env, capture_output=True, text=True, timeout=240)
        converted = os.path.join(folder, os.path.splitext(os.path.basename(path))[0] + ".fods")
        self.assertTrue(os.path.exists(converted),
                        f"LibreOffice Calc did not open {path}: {done.stdout}{done.stderr}")
        return spreadsheet_rows(converted)

    def test_a_slovak_spreadsheet_reads_the_saved_numbers(self):
        """Under LANG=sk_SK.UTF-8 Uložiť CSV… proposes the type that LibreOffice
        Calc reads as numbers there, the log's own times; the other type's
        times it reads as text."""
        env = {name: value for name, value in self.desktop.env.items()
               if not name.startswith("LC_")}
        self.launch(env=dict(env, LANG="sk_SK.UTF-8", LOCPATH=self.slovak_locale()))
        self.main.click(*START)
        self.wait_moving()
        for _ in range(3):
            self.main.click(*MERAJ)
            self.wait_moving()
        self.main.click(*STOP)
        times = [float(line.split(" - ")[1].removesuffix(" s"))
                 for line in self.wait_log(5) if " - " in line]
        self.assertEqual(len(times), 3, times)
        self.desktop.key("ctrl+r")
        results = self.desktop.wait_window(RESULTS)
        self.desktop.wait_active(results)

        def time_cells(path):
            rows = self.calc_import(path)
            header = [text for _, _, text in rows[0]]
            self.assertIn("t_s", header, rows)
            self.assertEqual(len(rows), 1 + len(times), rows)
            return [row[header.index("t_s")] for row in rows[1:]], rows

        proposed = os.path.join(self.desktop.dir, "readings-proposed-type.csv")
        self.save_readings_csv(results, proposed)
        cells, rows = time_cells(proposed)
        self.assertEqual([kind for kind, _, _ in cells], ["float"] * len(times), rows)
        self.assertEqual([float(value) for _, value, _ in cells], times, rows)

        other = os.path.join(self.desktop.dir, "readings-other-type.csv")
        self.save_readings_csv(results, other, first_type=True)
        cells, rows = time_cells(other)
        self.assertEqual([kind for kind, _, _ in cells], ["string"] * len(times), rows)

    def time_passes_through_the_bottom(self, length_cm, readings):
        """Presses Meraj each time the bob is seen to cross the vertical below
        the pivot, as a student timing every pass does, readings times."""
        ox, oy = self.main.origin
        row_y = oy + PIVOT[1] + 3 * length_cm  # the bob's centre row at the bottom
        left = ox + PIVOT[0] - 120
        meraj = (ox + MERAJ[0], oy + MERAJ[1])
        eye = self.desktop.eye()
        try:
            def side():
                dark = [x for x, pixel in enumerate(eye.row(left, row_y, 240)) if max(pixel) < 48]
                # A disc centred below the pivot covers 288..327: its middle is 307.5.
                return None if not dark else (sum(dark) / len(dark) + left - ox > 307.5)
            pressed = 0
            previous = None
            end = time.monotonic() + 20 + readings * 2.5
            while pressed < readings:
                if time.monotonic() > end:
                    self.fail(f"saw {pressed} of {readings} passes through the bottom")
                now = side()
                if previous is not None and now is not None and now != previous:
                    self.desktop.tap(*meraj)
                    pressed += 1
                if now is not None:
                    previous = now
        finally:
            eye.close()

    def test_the_hand_is_held_against_the_bobs_passes(self):
        """Meraj pressed from outside a known lag after each pass through the
        bottom that the screen shows: the results window reads that lag back."""
        lag = 0.2
        readings = 8
        self.main.click(*START)
        self.wait_moving()
        ox, oy = self.main.origin
        row_y = oy + PIVOT[1] + 3 * DEFAULTS["length"]  # the bob's centre row at the bottom
        left = ox + PIVOT[0] - 120
        meraj = (ox + MERAJ[0], oy + MERAJ[1])
        # The pointer waits on Meraj, so that a press is a press and nothing more.
        self.desktop.run("xdotool", "mousemove", str(meraj[0]), str(meraj[1]))
        poll(lambda: self.desktop.pointer() == meraj, "the pointer on Meraj")
        eye = self.desktop.eye()
        try:
            def side():
                dark = [x for x, pixel in enumerate(eye.row(left, row_y, 240)) if max(pixel) < 48]
                return None if not dark else (sum(dark) / len(dark) + left - ox > 307.5)
            previous = None
            # The first pass is only watched: the bob may have crossed long before it was seen.
            seen = -1
            due = []  # when to press, a lag after each pass seen
            late = []  # how much later than due each press went, on a busy machine
            last_look = time.monotonic()
            end = time.monotonic() + 20 + readings * 2.5
            while len(late) < readings:
                if time.monotonic() > end:
                    self.fail(f"saw {seen} passes through the bottom, pressed {len(late)}")
                looked = time.monotonic()
                now = side()
                if previous is not None and now is not None and now != previous:
                    seen += 1
                    # The screen changed between this look and the one before.
                    if seen > 0:
                        due.append((last_look + looked) / 2 + lag)
                last_look = looked
                if now is not None:
                    previous = now
                if due and time.monotonic() >= due[0]:
                    late.append(time.monotonic() - due.pop(0))
                    eye.press()
        finally:
            eye.close()
        lines = self.wait_log(1 + readings)
        self.main.click(*STOP)
        self.assertEqual(len([line for line in lines if " - " in line]), readings, lines)

        self.desktop.key("ctrl+r")
        results = self.desktop.wait_window(RESULTS)
        self.desktop.wait_active(results)

        def copy():
            self.desktop.wait_active(results)
            self.desktop.key("ctrl+c")
        rows = dict(line.split("\t", 1) for line in
                    self.desktop.copied_text(copy).splitlines() if line.count("\t") == 1)
        self.assertEqual(rows["merané okamihy"], "prechody dolnou polohou", rows)
        measured = float(rows["oneskorenie ruky [s]"].replace(",", "."))
        pressed = lag + sum(late) / len(late)
        print(f"\n  lag pressed {pressed:.3f} s, read back {measured:.3f} s, "
              f"scatter {rows['rozptyl ruky σ [s]']} s", file=sys.stderr)
        self.assertAlmostEqual(measured, pressed, delta=0.015)

    def copied_series_text(self, series):
        """The series window's table and results, as Kopírovať puts them."""
        def copy():
            self.desktop.wait_active(series)
            self.desktop.key("ctrl+c")
        return self.desktop.copied_text(copy)

    def copied_series(self, series):
        """The results' figures of copied_series_text, by name."""
        rows = [line.split("\t") for line in self.copied_series_text(series).splitlines()]
        return {row[0]: row[1].replace(",", ".") for row in rows if len(row) == 2}

    def open_series_file(self, series, path):
        """Otvoriť… (Ctrl+O) in the series window, with the file at path."""
        self.desktop.key("ctrl+o")
        self.desktop.wait_active(self.desktop.wait_window(OPEN_SERIES))
        self.desktop.type(path)
        self.desktop.key("Return")
        self.desktop.wait_hidden(OPEN_SERIES)
        self.desktop.wait_active(series)

    def save_and_open_again(self, series, path):
        """Uložiť sériu to path, a file no test has written yet, Ctrl+N, and
        the file opened again."""
        self.assertFalse(os.path.exists(path), path)
        self.desktop.key("ctrl+s")
        self.desktop.wait_active(self.desktop.wait_window(SAVE_SERIES))
        self.save_as(SAVE_SERIES, path, series)
        self.desktop.key("ctrl+n")  # saved: a new series without a question
        # Empty: no run's row, and no lesson has a result.
        self.assertNotIn("\n1\t", self.copied_series_text(series))
        self.assertNotIn("g [m/s²]", {k: v for k, v in self.copied_series(series).items() if v})
        self.open_series_file(series, path)

    def test_a_lesson_g_from_three_lengths(self):
        """Three runs at three lengths, timed at every pass through the bottom,
        added to the series, give g; saved and opened again, the same g."""
        for length in (40, 70, 100):
            settings = self.open_settings()
            self.enter(settings, LENGTH, str(length))
            self.desktop.key("Return")
            self.desktop.wait_hidden(SETTINGS)
            self.desktop.wait_active(self.main)
            self.main.click(*START)
            # The count field ends the run at the eleventh reading: ten intervals.
            self.time_passes_through_the_bottom(length, 11)
            self.assertEqual(len([line for line in self.wait_log(1) if " - " in line]) % 11, 0)
            self.desktop.key("ctrl+r")
            results = self.desktop.wait_window(RESULTS)
            self.desktop.wait_active(results)
            self.desktop.key("alt+p")
            series = self.desktop.wait_window(SERIES)
            self.desktop.wait_active(series)
            # Both windows out of the way of the main window's buttons.
            self.desktop.key("Escape")
            self.desktop.wait_hidden(SERIES)
            results.click_close_box()
            self.desktop.wait_hidden(RESULTS)
            self.main.click(*EMPTY_SPOT)
            self.desktop.wait_active(self.main)

        self.desktop.key("ctrl+e")
        series = self.desktop.wait_window(SERIES)
        figures = self.copied_series(series)
        g = float(figures["g s korekciou na amplitúdu [m/s²]"])
        self.assertLess(abs(g / 9.80665 - 1), 0.01, figures)

        self.save_and_open_again(series, os.path.join(self.desktop.dir, "lesson.csv"))
        self.assertEqual(self.copied_series(series), figures)

        # Another run's file makes a series not saved (the same file again
        # would add nothing): closing asks, and Cancel keeps the program.
        other = os.path.join(self.desktop.dir, "other.csv")
        with open(other, "w", newline="") as file:
            file.write("run,n,t_s,length_cm,angle_deg,speed_cm_s,periods_per_interval,in_fit\r\n")
            for n, t in enumerate(("0.00", "1.27", "2.54", "3.81"), 1):
                file.write(f"1,{n},{t},40,10,0,1,1\r\n")
        self.open_series_file(series, other)
        self.desktop.key("Escape")
        self.desktop.wait_hidden(SERIES)
        self.main.click_close_box()
        question = self.desktop.wait_window(SERIES)
        self.desktop.wait_active(question)
        self.desktop.key("Escape")
        self.desktop.wait_hidden(SERIES)
        self.assertIsNone(self.process.poll())
        self.assertEqual(len(self.desktop.visible_windows(MAIN)), 1)

    def test_a_series_outlives_a_kill(self):
        """Three runs added to the series and not saved, the program killed
        the moment the third one's row shows: the next start offers the
        series back, and restored it holds all three."""
        self.main.click(*START)
        self.time_passes_through_the_bottom(DEFAULTS["length"], 5)
        self.desktop.key("ctrl+r")
        results = self.desktop.wait_window(RESULTS)
        for run in (1, 2, 3):
            if run > 1:
                # A new run of two readings: Start, Meraj, Meraj.
                self.main.click(*START)
                self.main.click(*MERAJ)
                self.main.click(*MERAJ)
                self.desktop.key("ctrl+r")
            self.desktop.wait_active(results)
            self.desktop.key("alt+p")
            # Each Alt+P brings the series window back with its new row.
            series = poll(lambda: self.desktop.visible_windows(SERIES), "the series window",
                          interval=0.005)[0]
            if run == 3:
                os.killpg(self.process.pid, signal.SIGKILL)
                break
            self.desktop.wait_active(series)
            self.desktop.key("Escape")
            self.desktop.wait_hidden(SERIES)
        self.process.wait()

        self.launch(keep_data=True)
        question = self.desktop.wait_window(SERIES)
        self.desktop.wait_active(question)
        self.desktop.key("Return")  # Obnoviť, the default
        series = poll(lambda: next((w for w in self.desktop.visible_windows(SERIES)
                                    if w.wid != question.wid), None),
                      "the series window")
        restored = self.copied_series_text(series)
        table = restored.split("\n\n")[0]  # the runs; the lessons' tables follow
        rows = [line.split("\t")[0] for line in table.splitlines() if re.match(r"\d+\t", line)]
        self.assertEqual(rows, ["1", "2", "3"], restored)
        self.assertIsNone(self.process.poll())

    def test_a_series_becomes_a_protocol(self):
        """A series opened from a file becomes the protocol's PDF through the
        series window's Protokol and Qt's save dialog, and its first page
        holds the lesson's title and the g the series window copies."""
        lesson = os.path.join(self.desktop.dir, "lesson.csv")
        write_exact_lesson(lesson, (40, 70, 100))
        self.desktop.key("ctrl+e")
        series = self.desktop.wait_window(SERIES)
        self.desktop.wait_active(series)
        self.open_series_file(series, lesson)
        # The protocol's result is the g corrected for the amplitude.
        g = self.copied_series(series)["g s korekciou na amplitúdu [m/s²]"]

        self.desktop.key("ctrl+p")
        protocol = self.desktop.wait_window(PROTOCOL)
        self.desktop.wait_active(protocol)
        self.desktop.key("alt+p")  # Uložiť ako &PDF…
        self.desktop.wait_active(self.desktop.wait_window(SAVE_PROTOCOL_PDF))
        path = os.path.join(self.desktop.dir, "protokol.pdf")
        self.save_as(SAVE_PROTOCOL_PDF, path, protocol)
        self.desktop.key("Escape")
        self.desktop.wait_hidden(PROTOCOL)

        first_page = self.desktop.run("pdftotext", "-f", "1", "-l", "1", "-layout", path, "-")
        self.assertIn("Určenie tiažového zrýchlenia", " ".join(first_page.split()))
        whole = " ".join(self.desktop.run("pdftotext", path, "-").split())
        # The result as schools write it, with Slovak decimal commas, is the
        # series window's corrected g to the uncertainty's last digit.
        result = re.search(r"g = \((\d+,\d+) ± (\d+,\d+)\) m/s²", whole)
        self.assertIsNotNone(result, whole[:2000])
        value, uncertainty = (float(x.replace(",", ".")) for x in result.groups())
        self.assertLessEqual(abs(value - float(g)), uncertainty, result.group(0))
        picture = os.path.join(self.desktop.dir, "page")
        self.desktop.run("pdftoppm", "-png", "-r", "50", "-f", "1", "-l", "1", "-singlefile",
                         path, picture)
        with open(picture + ".png", "rb") as png:
            width, height = struct.unpack(">II", png.read(24)[16:24])
        # A4 upright at 50 dpi, give or take a pixel of rounding.
        self.assertLessEqual(abs(width - 210 / 25.4 * 50), 1.5)
        self.assertLessEqual(abs(height - 297 / 25.4 * 50), 1.5)

    def copied_p(self, series, run):
        """p of a run, as Kopírovať writes it, with a decimal point."""
        lines = [line.split("\t") for line in self.copied_series_text(series).splitlines()]
        column = lines[0].index("p")
        p = next(cells[column] for cells in lines[1:] if cells[0] == str(run))
        return p.replace(",", ".")

    def test_undo_and_redo_a_change_of_p(self):
        """p of a series' second run chosen in the table's editor: Ctrl+Z
        brings the old p back, Ctrl+Shift+Z the new one."""
        lesson = os.path.join(self.desktop.dir, "lesson.csv")
        write_exact_lesson(lesson, (40, 70, 100))
        self.desktop.key("ctrl+e")
        series = self.desktop.wait_window(SERIES)
        self.desktop.wait_active(series)
        self.open_series_file(series, lesson)
        self.assertEqual(self.copied_p(series, 2), "0.5")
        # The table has the focus: to the second row's p, its editor, the next value.
        self.desktop.key("ctrl+Home", "Down", *["Right"] * 8, "F2")
        self.desktop.key("Down")
        poll(lambda: self.copied_p(series, 2) == "1", "p of run 2 to be 1")
        self.desktop.key("ctrl+z")
        poll(lambda: self.copied_p(series, 2) == "0.5", "Ctrl+Z to bring p of run 2 back to ½")
        self.desktop.key("ctrl+shift+z")
        poll(lambda: self.copied_p(series, 2) == "1", "Ctrl+Shift+Z to make p of run 2 1 again")

    def add_real_run(self, length_cm, times, group):
        """A real pendulum's times of ten periods, typed through its dialog."""
        self.desktop.key("ctrl+m")
        dialog = self.desktop.wait_window(REAL_RUN)
        self.desktop.wait_active(dialog)
        for key, text in (("alt+d", str(length_cm)), ("alt+s", "  ".join(times)),
                          ("alt+u", group)):
            self.desktop.key(key)
            self.desktop.key("ctrl+a")
            self.desktop.type(text)
        self.desktop.key("Return")  # OK, from the group's field
        self.desktop.wait_hidden(REAL_RUN)

    def test_real_pendulums_beside_the_model(self):
        """Three real pendulums typed through their dialog, then two model runs
        from a file: g of the real ones alone and of all five is what an
        independent fit with the lengths' uncertainty gives; saved, Ctrl+N and
        opened again, the same table."""
        real = [(50, ("14,21", "14,18", "14,25")), (80, ("17,94", "17,99", "17,90")),
                (120, ("21,98", "22,03", "21,95"))]
        self.desktop.key("ctrl+e")
        series = self.desktop.wait_window(SERIES)
        self.desktop.wait_active(series)
        for length, times in real:
            self.add_real_run(length, times, "3.A")
            self.desktop.wait_active(series)

        # Each time spans ten periods, all taken by one group's hand: one
        # scatter of a time, pooled over the three runs' repeats, gives each
        # run u(T) as its mean's standard error; every length was read to 0.5 cm.
        timed = [(length, [float(t.replace(",", ".")) for t in texts]) for length, texts in real]
        squares = sum(sum((t - sum(times) / len(times)) ** 2 for t in times)
                      for _, times in timed)
        sigma = max(math.sqrt(squares / sum(len(times) - 1 for _, times in timed)),
                    0.01 / math.sqrt(6))
        points = [(length / 100, 0.005, sum(times) / len(times) / 10,
                   sigma / math.sqrt(len(times)) / 10) for length, times in timed]

        def assert_g(expected, what):
            copied = self.copied_series(series)
            g, u = expected
            self.assertAlmostEqual(float(copied["g [m/s²]"]), g, delta=6e-5, msg=what)
            self.assertAlmostEqual(float(copied["u(g) [m/s²]"]), u, delta=6e-5, msg=what)

        assert_g(gravity_by_effective_variance(points), "the real pendulums alone")

        lesson = os.path.join(self.desktop.dir, "model.csv")
        write_exact_lesson(lesson, (40, 100))
        self.open_series_file(series, lesson)
        # The model's runs: the readings' line, their scatter pooled over both
        # and never below the run clock's 10 ms / √12; p = ½.
        lines = []
        with open(lesson) as file:
            rows = [row.split(",") for row in file.read().split()[1:]]
        for run in ("1", "2"):
            times = [float(row[2]) for row in rows if row[0] == run]
            lines.append((float(next(row[3] for row in rows if row[0] == run)),
                          *line_slope_and_residuals(times), len(times)))
        sigma = math.sqrt(sum(r for _, _, r, _, _ in lines) / sum(n - 2 for *_, n in lines))
        sigma = max(sigma, 0.01 / math.sqrt(12))
        model = [(length / 100, 0.0, slope / 0.5, sigma / math.sqrt(spread) / 0.5)
                 for length, slope, _, spread, _ in lines]
        assert_g(gravity_by_effective_variance(points + model), "all five runs")

        before = self.copied_series_text(series)
        self.assertIn("\tskutočné: 3.A\t", before)
        self.save_and_open_again(series, os.path.join(self.desktop.dir, "real.csv"))
        self.assertEqual(self.copied_series_text(series), before)

    def assert_lab_in_sight(self, desktop, main):
        """With the results and then the series window opened, the main
        window's buttons, count field and pendulum are covered by neither,
        and each is whole on the screen."""
        def opened_by(key, before, name):
            desktop.key(key)
            wid = poll(lambda: (desktop.active_window() not in before
                                and desktop.active_window()), f"the {name} window")
            return Window(desktop, wid, name)

        desktop.wait_active(main)
        results = opened_by("ctrl+r", {main.wid}, "results")
        series = opened_by("ctrl+e", {main.wid, results.wid}, "series")
        ox, oy = main.origin
        screen_width, screen_height = desktop.size
        for window in (results, series):
            x, y, width, height, _ = window.frame()
            self.assertTrue(x >= 0 and y >= 0 and x + width <= screen_width
                            and y + height <= screen_height,
                            f"{window.title} at {x, y} {width}x{height} on "
                            f"{screen_width}x{screen_height}")
            for name, (left, top, w, h) in LAB_IN_SIGHT.items():
                left, top = ox + left, oy + top
                apart = (left + w <= x or x + width <= left
                         or top + h <= y or y + height <= top)
                self.assertTrue(apart, f"{window.title} at {x, y} {width}x{height} covers "
                                f"{name} at {left, top} {w}x{h}")

    def test_a_laptops_screen_leaves_the_lab_in_sight(self):
        """Classroom laptops and projectors: 1280x800 and 1366x768, in each
        language."""
        with self.subTest(screen="1280x800", language="sk"):
            self.assert_lab_in_sight(self.desktop, self.main)
        for (width, height), language in (((1280, 800), "cs"), ((1280, 800), "en"),
                                          ((1366, 768), "sk"), ((1366, 768), "cs"),
                                          ((1366, 768), "en")):
            with self.subTest(screen=f"{width}x{height}", language=language), \
                    Desktop(width, height) as desktop:
                process = desktop.start([self.program_path], "torvela",
                                        env=dict(desktop.env, LANGUAGE=language))
                self.addCleanup(desktop.stop, process)
                main = desktop.wait_window(MAIN)
                self.assert_lab_in_sight(desktop, main)

    def test_closing_the_main_window_ends_the_program(self):
        def by_close_box():
            self.main.click_close_box()

        def by_alt_f4():
            self.main.click(*EMPTY_SPOT)
            self.desktop.wait_active(self.main)
            self.desktop.key("alt+F4")

        for how in (by_close_box, by_alt_f4):
            with self.subTest(how=how.__name__):
                self.launch()
                self.open_settings()
                how()
                poll(lambda: self.process.poll() is not None, "the program to end")
                self.assertEqual(self.process.returncode, 0, self.desktop.log(self.process))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built torvela")
    options, rest = parser.parse_known_args()
    Torvela.program_path = os.path.abspath(options.program)
    # A SIGTERM unwinds like Ctrl+C, so that the X server and the program end too.
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    try:
        result = unittest.main(argv=[sys.argv[0]] + rest, verbosity=2, exit=False).result
    finally:
        if Torvela.desktop:
            Torvela.desktop.close()
    sys.exit(not result.wasSuccessful())


if __name__ == "__main__":
    main()
