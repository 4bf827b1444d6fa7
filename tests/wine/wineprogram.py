# SPDX-License-Identifier: MIT
"""The Windows program under Wine, seen from outside: Windows' own view of its window (through
winprobe), clicks with xdotool and screenshots with ImageMagick's import, in the X server and Wine
session that tools/windows/wine-session.sh started."""
import os
import shlex
import subprocess
import tempfile
import time
from dataclasses import dataclass


class Image:
    """RGB pixels, row by row from the top."""

    def __init__(self, width, height, pixels):
        if len(pixels) != width * height * 3:
            raise ValueError(f"{len(pixels)} bytes for {width} x {height} pixels")
        self.width, self.height, self.pixels = width, height, bytes(pixels)

    @staticmethod
    def from_ppm(data):
        # P6, width, height, maximum value, each followed by one blank; no comments from import.
        fields, at = [], 0
        while len(fields) < 4:
            while data[at : at + 1].isspace():
                at += 1
            end = at
            while not data[end : end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError(f"not an 8-bit P6 picture: {fields}")
        width, height = int(fields[1]), int(fields[2])
        return Image(width, height, data[at + 1 : at + 1 + width * height * 3])

    @staticmethod
    def decode(path):
        """A picture file as ImageMagick decodes it, independently of Qt."""
        return Image.from_ppm(subprocess.run(["convert", path, "ppm:-"], check=True,
                                             capture_output=True).stdout)

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at : at + 3])

    def crop(self, x, y, width, height):
        if x < 0 or y < 0 or x + width > self.width or y + height > self.height:
            raise ValueError(f"{width} x {height} at {x},{y} lies outside {self.width} x "
                             f"{self.height}")
        rows = (self.pixels[3 * ((y + row) * self.width + x) :][: 3 * width]
                for row in range(height))
        return Image(width, height, b"".join(rows))

    def pasted(self, other, x, y):
        pixels = bytearray(self.pixels)
        for row in range(other.height):
            at = 3 * ((y + row) * self.width + x)
            pixels[at : at + 3 * other.width] = other.pixels[3 * row * other.width :][
                : 3 * other.width]
        return Image(self.width, self.height, pixels)

    def magnified(self, factor):
        rows = []
        for row in range(self.height):
            line = self.pixels[3 * row * self.width :][: 3 * self.width]
            wide = b"".join(line[i : i + 3] * factor for i in range(0, len(line), 3))
            rows.extend([wide] * factor)
        return Image(self.width * factor, self.height * factor, b"".join(rows))

    def __eq__(self, other):
        return isinstance(other, Image) and (self.width, self.height, self.pixels) == (
            other.width, other.height, other.pixels)

    def save(self, path):
        with open(path, "wb") as file:
            file.write(b"P6\n%d %d\n255\n" % (self.width, self.height) + self.pixels)


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    width: int
    height: int

    def scaled(self, factor):
        return Rect(self.x * factor, self.y * factor, self.width * factor, self.height * factor)

    def adjusted(self, left, top, right, bottom):
        return Rect(self.x + left, self.y + top, self.width - left + right,
                    self.height - top + bottom)

    @property
    def right(self):
        return self.x + self.width - 1

    @property
    def bottom(self):
        return self.y + self.height - 1


class Session:
    """The X server and Wine prefix of a running wine-session.sh session."""

    def __init__(self, session_dir, wine_run, probe):
        self.session_dir, self.wine_run, self.probe = session_dir, wine_run, probe
        self.env = dict(os.environ)
        with open(os.path.join(session_dir, "session")) as file:
            for word in shlex.split(file.read()):
                if "=" in word:
                    name, value = word.split("=", 1)
                    self.env[name] = value

    def run(self, command, timeout=30):
        # Into files rather than pipes: a Wine service that the command happens to start keeps
        # its output open, and reading a pipe to its end would wait for that service.
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            process = subprocess.run(command, env=self.env, stdin=subprocess.DEVNULL,
                                     stdout=out, stderr=err, timeout=timeout)
            out.seek(0)
            err.seek(0)
            return subprocess.CompletedProcess(command, process.returncode, out.read(),
                                               err.read())

    def wine(self, *arguments, timeout=60):
        return self.run([self.wine_run, self.session_dir, *arguments], timeout=timeout)

    def set_log_pixels(self, dpi):
        """The desktop's scale, as Windows keeps it: 96 is 100 %, 120 is 125 %, 144 is 150 %."""
        result = self.wine("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                           "/t", "REG_DWORD", "/d", str(dpi), "/f")
        if result.returncode != 0:
            raise RuntimeError(f"cannot set LogPixels: {result.stderr.decode(errors='replace')}")

    def window_facts(self, caption_prefix):
        """What Windows reports of the window whose caption starts with the prefix, or None."""
        result = self.wine(self.probe, "window", caption_prefix)
        if result.returncode != 0:
            return None
        facts = {}
        for line in result.stdout.decode("utf-8").splitlines():
            name, _, value = line.partition("=")
            facts[name] = value
        return facts

    def screenshot(self, rect):
        geometry = f"{rect.width}x{rect.height}+{rect.x}+{rect.y}"
        result = self.run(["import", "-window", "root", "-crop", geometry, "+repage",
                           "-depth", "8", "ppm:-"])
        if result.returncode != 0:
            raise RuntimeError(f"import failed: {result.stderr.decode(errors='replace')}")
        return Image.from_ppm(result.stdout)

    def click(self, x, y):
        self.run(["xdotool", "mousemove", str(x), str(y), "click", "1"]).check_returncode()

    def drag(self, start, end):
        self.run(["xdotool", "mousemove", str(start[0]), str(start[1]), "mousedown", "1",
                  "mousemove", str(end[0]), str(end[1]), "mouseup", "1"]).check_returncode()


def point(text):
    x, y = text.split(",")[:2]
    return int(x), int(y)


class ProgramWindow:
    """The program, started under Wine, once its window is on the screen."""

    caption_prefix = "Brelloq database"

    def __init__(self, session, program, timeout=60):
        self.session = session
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen([session.wine_run, session.session_dir, program],
                                        env=session.env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        started = time.monotonic()
        self.facts = None
        # Shown, the window may still be placed and scaled to the desktop (Wine reports a
        # scaled window at its unscaled size at first): it counts as there once Windows reports
        # the same place and size for a second.
        same = 0
        while time.monotonic() - started < timeout and self.process.poll() is None and same < 10:
            facts = session.window_facts(self.caption_prefix)
            if facts and facts.get("responding") != "1":
                facts = None
            if facts and self.facts and self._placement(facts) == self._placement(self.facts):
                same += 1
            else:
                same = 1 if facts else 0
            self.facts = facts
            time.sleep(0.1)
        if same < 10:
            self.close()
            raise RuntimeError("the window did not appear and settle; program output: " +
                               self.output())

    @staticmethod
    def _placement(facts):
        return facts.get("client"), facts.get("client_origin"), facts.get("window")

    def refresh(self):
        self.facts = self.session.window_facts(self.caption_prefix) or {}
        return self.facts

    @property
    def origin(self):
        return point(self.facts["client_origin"])

    @property
    def client_size(self):
        width, height = self.facts["client"].split("x")
        return int(width), int(height)

    def screenshot(self):
        x, y = self.origin
        return self.session.screenshot(Rect(x, y, *self.client_size))

    def settled(self, accept, timeout=10):
        """Screenshots until one is accepted and the next is the same, or until the time is up;
        the last one either way."""
        deadline = time.monotonic() + timeout
        previous = None
        while True:
            shot = self.screenshot()
            if accept(shot) and shot == previous:
                return shot
            if time.monotonic() > deadline:
                return shot
            previous = shot
            time.sleep(0.05)

    def click(self, client_point):
        x, y = self.origin
        self.session.click(x + client_point[0], y + client_point[1])

    def wait(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def output(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
