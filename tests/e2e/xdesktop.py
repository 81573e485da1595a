"""A private X desktop (Xvfb and openbox) and a person's hands on it.

Everything is learnt from the X server itself: windows by their titles and map
state, client areas by their absolute place, pixels from grabs of the screen
and text through the clipboard. Every wait polls a condition against a
deadline, so a slow machine only makes the run longer.
"""

import ctypes
import ctypes.util
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import uuid
import zlib

DEADLINE = 10.0


def poll(condition, what, timeout=DEADLINE, interval=0.05):
    """Returns the first truthy value of condition(); fails after timeout.

    what is a text or a callable giving one, so that the message can tell
    what was last seen.
    """
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= end:
            text = what() if callable(what) else what
            raise AssertionError(f"gave up after {timeout:g} s waiting for {text}")
        time.sleep(interval)


class Image:
    """An RGB grab of the screen or of a part of it."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError(f"pixel ({x}, {y}) outside a {self.width}x{self.height} image")
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def is_black(self, x, y):
        # The frame lines and shadows are dark grey; only the drawing is black.
        return max(self.pixel(x, y)) < 48

    def crop(self, x, y, width, height):
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + width, self.width), min(y + height, self.height)
        rows = (self.rgb[(row * self.width + x0) * 3:(row * self.width + x1) * 3]
                for row in range(y0, y1))
        return Image(x1 - x0, y1 - y0, b"".join(rows))

    def __eq__(self, other):
        return (self.width, self.height, self.rgb) == (other.width, other.height, other.rgb)

    def png(self):
        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data)))
        stride = self.width * 3
        raw = b"".join(b"\0" + self.rgb[row * stride:(row + 1) * stride]
                       for row in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


class Window:
    """A top-level window of the program, found by its title."""

    def __init__(self, desktop, wid, title):
        self.desktop, self.wid, self.title = desktop, wid, title

    def __repr__(self):
        return f"<window {self.wid} {self.title!r}>"

    def geometry(self):
        """The client area's absolute x, y, width and height."""
        fields = {}
        for line in self.desktop.run("xwininfo", "-id", self.wid).splitlines():
            name, _, value = line.strip().partition(":")
            fields[name] = value.strip()
        return tuple(int(fields[name]) for name in
                     ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    @property
    def origin(self):
        return self.geometry()[:2]

    def frame(self):
        """The decorated frame's x, y, width, height and title bar height."""
        x, y, width, height = self.geometry()
        line = self.desktop.run("xprop", "-id", self.wid, "_NET_FRAME_EXTENTS")
        left, right, top, bottom = (int(v) for v in line.split("=")[1].split(","))
        return x - left, y - top, width + left + right, height + top + bottom, top

    def click(self, x, y):
        """A left click at (x, y) of the client area."""
        ox, oy = self.origin
        self.desktop.click(ox + x, oy + y)

    def click_close_box(self):
        # The close box is the title bar's rightmost button, a square as
        # high as the bar.
        x, y, width, _, bar = self.frame()
        self.desktop.click(x + width - bar // 2, y + bar // 2)

    def grab(self, image=None, area=None):
        """The client area, or area (x, y, width, height) of it, from a screen grab."""
        image = image or self.desktop.screenshot()
        ox, oy, width, height = self.geometry()
        x, y, width, height = area or (0, 0, width, height)
        return image.crop(ox + x, oy + y, width, height)


class _XImage(ctypes.Structure):
    # The head of Xlib's XImage, as far as reading a ZPixmap needs it.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Eye:
    """Reads one row of the screen in about a millisecond, straight from the
    X server: fast enough to see the bob pass a point between two 10 ms ticks,
    where a whole screen grab takes a tenth of a second."""

    ZPIXMAP = 2
    ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)

    def __init__(self, display, width):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(_XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                       ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetSubImage.restype = ctypes.POINTER(_XImage)
        self.x11.XGetSubImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                          ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                          ctypes.c_ulong, ctypes.c_int,
                                          ctypes.POINTER(_XImage), ctypes.c_int, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise AssertionError(f"cannot open the display {display}")
        self.root = self.x11.XDefaultRootWindow(self.display)
        self.xtst = None
        self.width = width
        # One image, filled again at every look: nothing to free in between.
        self.image = self.x11.XGetImage(self.display, self.root, 0, 0, width, 1,
                                        self.ALL_PLANES, self.ZPIXMAP)
        if not self.image or self.image.contents.bits_per_pixel != 32:
            raise AssertionError("the screen is not 32 bits a pixel")

    def row(self, x, y, width):
        """The pixels (r, g, b) of width pixels from (x, y) of the screen."""
        width = min(width, self.width)
        self.x11.XGetSubImage(self.display, self.root, x, y, width, 1, self.ALL_PLANES,
                              self.ZPIXMAP, self.image, 0, 0)
        data = ctypes.string_at(self.image.contents.data, width * 4)
        return [(data[i + 2], data[i + 1], data[i]) for i in range(0, width * 4, 4)]

    def press(self, button=1):
        """A press and release of a mouse button where the pointer is, through
        the XTEST extension as xdotool's, but without starting a process: the
        server has it within a millisecond, where xdotool takes tens of them
        (hundreds on a busy machine) to start."""
        if not self.xtst:
            self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
            self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint,
                                                       ctypes.c_int, ctypes.c_ulong]
            self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeButtonEvent(self.display, button, 1, 0)
        self.xtst.XTestFakeButtonEvent(self.display, button, 0, 0)
        self.x11.XFlush(self.display)

    def close(self):
        if self.display:
            self.x11.XCloseDisplay(self.display)
            self.display = None


class Desktop:
    """Xvfb on a free display with openbox, and the processes started on it."""

    def __init__(self, width=1280, height=800):
        self.size = (width, height)
        self._processes = []
        self._logs = 0
        # Also the programs' XDG_RUNTIME_DIR, which must be private (0700).
        self.dir = tempfile.mkdtemp(prefix="torvela-e2e-")
        try:
            self._start_desktop()
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _environment(self, display):
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   XDG_RUNTIME_DIR=self.dir,
                   # Keeps a user's own openbox and Qt settings out.
                   XDG_CONFIG_HOME=os.path.join(self.dir, "config"),
                   # And a user's own data, such as a series a program kept
                   # for its next start.
                   XDG_DATA_HOME=os.path.join(self.dir, "data"),
                   # The texts the tests read are the Slovak ones, whatever
                   # the machine's language; a test may ask for another.
                   LANGUAGE="sk")
        for name in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                     "QT_ENABLE_HIGHDPI_SCALING", "SESSION_MANAGER"):
            env.pop(name, None)
        return env

    def _start_desktop(self, attempts=3):
        """Xvfb on a display that clients can open, and openbox managing it.

        Once in many runs on a machine where other X servers start and stop
        beside ours, a display Xvfb had named could not be opened by openbox
        even though a first client had just opened it; a desktop on a new
        server then works, so a few are tried before giving up.
        """
        for attempt in range(1, attempts + 1):
            display = self._start_server()
            self.env = self._environment(display)
            failure = self._server_unreachable()
            if failure is None:
                try:
                    self._start_window_manager()
                    return
                except AssertionError as error:
                    failure = str(error)
                    self.stop(self.window_manager)
            server_log = self.log(self.server)
            self.stop(self.server)
            if attempt == attempts:
                raise AssertionError(f"no desktop could be started; the last, on {display}: "
                                     f"{failure}\nXvfb: {server_log}")

    def _server_unreachable(self):
        """None once a client can open the display, else why not."""
        end = time.monotonic() + DEADLINE
        while True:
            if self.server.poll() is not None:
                return f"Xvfb ended with {self.server.returncode}"
            probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                   env=self.env, capture_output=True, text=True,
                                   timeout=DEADLINE)
            if probe.returncode == 0:
                return None
            if time.monotonic() >= end:
                return probe.stderr.strip() or f"xprop ended with {probe.returncode}"
            time.sleep(0.05)

    def _start_server(self):
        read_end, write_end = os.pipe()
        try:
            width, height = self.size
            self.server = self.start(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 f"{width}x{height}x24", "-nolisten", "tcp"],
                "xvfb", pass_fds=(write_end,), env=os.environ)
        finally:
            os.close(write_end)
        # Xvfb writes the display number once it accepts connections.
        return ":" + self._read_line(read_end, "Xvfb", "a display number", "xvfb")

    def _read_line(self, read_end, who, what, log):
        """The first line written to a pipe, which is then closed."""
        text = b""
        end = time.monotonic() + DEADLINE
        try:
            while not text.endswith(b"\n"):
                remaining = end - time.monotonic()
                if remaining <= 0 or not select.select([read_end], [], [], remaining)[0]:
                    raise AssertionError(f"{who} gave no {what} in time")
                chunk = os.read(read_end, 256)
                if not chunk:
                    raise AssertionError(f"{who} ended: " + self.log(log))
                text += chunk
        finally:
            os.close(read_end)
        return text.decode().strip()

    def _start_window_manager(self):
        self.window_manager = self.start(["openbox", "--sm-disable"], "openbox")

        def running():
            if self.window_manager.poll() is not None:
                raise AssertionError("openbox ended: " + self.log(self.window_manager))
            return "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")
        poll(running, "openbox to manage the screen")

    def start_accessibility_bus(self):
        """A D-Bus session of the desktop's own with the accessibility bus on it,
        as a desktop with a screen reader running has; Qt programs started
        afterwards always put their accessibility tree on it.

        Returns the variables that a process reading the trees (with pyatspi)
        must have in its environment before it connects.
        """
        read_end, write_end = os.pipe()
        try:
            self.start(["dbus-daemon", "--session", "--nofork", f"--address=unix:dir={self.dir}",
                        f"--print-address={write_end}"], "dbus", pass_fds=(write_end,))
        finally:
            os.close(write_end)
        address = self._read_line(read_end, "dbus-daemon", "address", "dbus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # It would lead past this desktop's bus to a user's own.
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        # Started here rather than by the bus on demand, so that it is
        # stopped with the desktop.
        launcher = shutil.which("at-spi-bus-launcher", path="/usr/libexec:/usr/lib/at-spi2-core")
        if not launcher:
            raise AssertionError("no at-spi-bus-launcher: install Debian's at-spi2-core")
        self.start([launcher, "--launch-immediately"], "at-spi-bus")

        def serving():
            # Asked for its owner only: a call to the name itself would have
            # the bus start a launcher of its own.
            owner = self.run("dbus-send", "--session", "--print-reply",
                             "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus",
                             check=False)
            return "boolean true" in owner
        poll(serving, "the accessibility bus")
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        return {"DBUS_SESSION_BUS_ADDRESS": address, "DISPLAY": self.env["DISPLAY"]}

    def forget_data(self):
        """What programs kept for their next start (a series they could not
        save), gone, so that the next program starts as on a new account."""
        shutil.rmtree(os.path.join(self.dir, "data"), ignore_errors=True)

    # --- processes ---------------------------------------------------------

    def start(self, args, name, env=None, **options):
        """Starts a process in a group of its own, its output going to a log."""
        self._logs += 1
        path = os.path.join(self.dir, f"{self._logs:02d}-{name}.log")
        with open(path, "wb") as log:
            process = subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT,
                                       env=env or self.env, start_new_session=True,
                                       **options)
        process.log_path = path
        self._processes.append(process)
        return process

    def log(self, name_or_process):
        path = getattr(name_or_process, "log_path", None)
        if path is None:
            path = next(os.path.join(self.dir, f) for f in sorted(os.listdir(self.dir))
                        if f.endswith(f"-{name_or_process}.log"))
        with open(path, errors="replace") as log:
            return log.read()[-4000:]

    @staticmethod
    def stop(process):
        """Ends a process started here, and what it started, by its group."""
        if process.poll() is None:
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(process.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    process.wait(timeout=5)
                    break
                except subprocess.TimeoutExpired:
                    continue
        process.wait()

    def close(self):
        while self._processes:
            self.stop(self._processes.pop())
        shutil.rmtree(self.dir, ignore_errors=True)

    def run(self, *args, check=True, text=True):
        return subprocess.run(args, env=self.env, capture_output=True, text=text,
                              timeout=DEADLINE, check=check).stdout

    # --- windows -----------------------------------------------------------

    def visible_windows(self, title):
        # xdotool matches without regard to case, and Qt keeps an unmapped
        # window named after the program; the name is compared exactly too.
        found = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                         check=False)
        windows = []
        for wid in found.split():
            name = subprocess.run(["xdotool", "getwindowname", wid], env=self.env,
                                  capture_output=True, text=True, timeout=DEADLINE)
            if name.returncode == 0 and name.stdout.rstrip("\n") == title:
                windows.append(Window(self, wid, title))
        return windows

    def managed_windows(self):
        """The ids of the shown top-level windows, as the window manager lists them.

        One call, several times quicker than a search.
        """
        line = self.run("xprop", "-root", "-notype", "_NET_CLIENT_LIST", check=False)
        return [str(int(number, 16)) for number in re.findall(r"0x[0-9a-fA-F]+", line)]

    def window_owner(self, wid):
        """The process id and the title of a window, or None if it is gone."""
        line = self.run("xprop", "-id", wid, "-notype", "_NET_WM_PID", check=False)
        name = subprocess.run(["xdotool", "getwindowname", wid], env=self.env,
                              capture_output=True, text=True, timeout=DEADLINE)
        match = re.search(r"= (\d+)", line)
        if not match or name.returncode != 0:
            return None
        return int(match.group(1)), name.stdout.rstrip("\n")

    def wait_window(self, title):
        def one():
            windows = self.visible_windows(title)
            return len(windows) == 1 and windows[0]
        return poll(one, f"one visible window titled {title!r}")

    def wait_hidden(self, title):
        poll(lambda: not self.visible_windows(title), f"{title!r} to hide")

    def active_window(self):
        return self.run("xdotool", "getactivewindow", check=False).strip()

    def wait_active(self, window):
        poll(lambda: self.active_window() == window.wid, f"{window} to have the focus")

    # --- hands and eyes ----------------------------------------------------

    def pointer(self):
        fields = dict(f.split(":") for f in self.run("xdotool", "getmouselocation").split())
        return int(fields["x"]), int(fields["y"])

    def click(self, x, y):
        # Not mousemove --sync: it waits for ever when the pointer is already there.
        self.run("xdotool", "mousemove", str(x), str(y))
        poll(lambda: self.pointer() == (x, y), f"the pointer at ({x}, {y})")
        self.run("xdotool", "click", "1")

    def key(self, *keys, delay=30):
        self.run("xdotool", "key", "--delay", str(delay), *keys)

    def type(self, text, delay=20):
        self.run("xdotool", "type", "--delay", str(delay), "--", text)

    def tap(self, x, y, button=1):
        """A click at (x, y) of the screen in one xdotool call, for speed.

        Unlike click() it does not wait for the pointer: xdotool's own click
        pauses 100 ms, and the motion and the press reach the server in order.
        """
        self.run("xdotool", "mousemove", str(x), str(y),
                 "mousedown", str(button), "mouseup", str(button))

    def hold(self, x, y, seconds, button=1):
        """A press at (x, y) held for a while, then released."""
        self.run("xdotool", "mousemove", str(x), str(y), "mousedown", str(button),
                 "sleep", f"{seconds:.3f}", "mouseup", str(button))

    def eye(self):
        """An Eye on this desktop's screen; close it when done."""
        return Eye(self.env["DISPLAY"], self.size[0])

    def screenshot(self):
        width, height = self.size
        rgb = self.run("import", "-window", "root", "-depth", "8", "rgb:-", text=False)
        if len(rgb) != width * height * 3:
            raise AssertionError(f"a screen grab of {len(rgb)} bytes")
        return Image(width, height, rgb)

    def _clipboard(self):
        # A busy owner may not serve a large text in time: that is "not yet",
        # for the caller's poll to try again within its own deadline.
        try:
            result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env,
                                    capture_output=True, timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            return None
        return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None

    def own_clipboard(self, data):
        """A process that holds data (bytes) on the clipboard until drop()ped.

        Returns once the clipboard serves it.
        """
        holder = self.start(["xclip", "-quiet", "-selection", "clipboard", "-i"], "xclip",
                            stdin=subprocess.PIPE)
        try:
            holder.stdin.write(data)
            holder.stdin.close()

            def served():
                result = subprocess.run(["xclip", "-o", "-selection", "clipboard"],
                                        env=self.env, capture_output=True, timeout=DEADLINE)
                return result.returncode == 0 and result.stdout == data
            poll(served, "the clipboard to hold the data")
        except BaseException:
            self.drop(holder)
            raise
        return holder

    def drop(self, process):
        """Stops a process started here and forgets it."""
        self.stop(process)
        if process in self._processes:
            self._processes.remove(process)

    def copied_text(self, copy, timeout=DEADLINE):
        """The text that copy() puts on the clipboard.

        A marker goes there first, so that what was copied earlier is never
        taken for the new text.
        """
        marker = f"torvela-e2e-{uuid.uuid4()}"
        holder = self.start(["xclip", "-quiet", "-selection", "clipboard", "-i"], "xclip",
                            stdin=subprocess.PIPE)
        try:
            holder.stdin.write(marker.encode())
            holder.stdin.close()
            poll(lambda: self._clipboard() == marker, "the clipboard to hold a marker")
            copy()
            seen = []

            def replaced():
                seen[:] = [self._clipboard()]
                return seen[0] not in (None, marker)
            poll(replaced, "copied text on the clipboard", timeout=timeout)
            return seen[0]
        finally:
            self.stop(holder)
            self._processes.remove(holder)
