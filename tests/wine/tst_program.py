#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real Windows program under Wine: its window as Windows reports it, its pictures read back
from screenshots pixel for pixel against the stored files, clicks with xdotool, and how it ends.

    tst_program.py window|road|scaling ... (see --help)

Prints what it checked and exits 1 at the first failed check, keeping the screenshot that failed
in the working folder; the road keeps its screenshot after "V3i - 2" there too."""
import argparse
import os
import subprocess
import sys

from wineprogram import Image, ProgramWindow, Rect, Session, point

CAPTION_START = "Brelloq database v.1.0.0.12 "
CLIENT = (707, 482)

# Where the controls stand at 100 %, in client pixels (a frame's children placed by their frame).
BOXES = {
    "Command1": Rect(584, 8, 113, 17),
    "Label1": Rect(592, 32, 97, 17),
    "Label2": Rect(584, 48, 113, 17),
    "Frame2": Rect(584, 64, 113, 57),
    "Option33": Rect(608, 80, 73, 17),
    "Option34": Rect(608, 96, 65, 17),
    "Frame1": Rect(472, 120, 225, 305),
    "Command2": Rect(536, 232, 49, 25),
    "Command3": Rect(536, 264, 49, 25),
}
# Model slots: the left column holds slot n in row n, the right column these slots.
LEFT_WIDTHS = [81, 81, 81, 105, 81, 81, 81, 81, 81, 81, 169, 169, 105, 169, 105, 81, 97, 81]
RIGHT_ROWS = {19: 1, 20: 2, 21: 3, 22: 4, 23: 5, 24: 6, 27: 7, 25: 8, 26: 9, 28: 10, 29: 13,
              30: 15, 31: 16, 32: 17}
for slot, width in enumerate(LEFT_WIDTHS, start=1):
    BOXES[f"Option{slot}"] = Rect(472 + 16, 120 + 16 * slot, width, 13 if slot == 18 else 17)
for slot, row in RIGHT_ROWS.items():
    BOXES[f"Option{slot}"] = Rect(472 + 120, 120 + 16 * row, 81, 13)
SAGEM_SLOTS = range(1, 19)

BOARD_SPOT = Rect(8, 8, 450, 465)
CARD = Rect(472, 8, 100, 109)
NARROW_PHONES = {29, 48}  # stand 8 pixels further right
FRAME_BACKGROUND = (472 + 116, 120 + 124)  # a spot of Frame1 where nothing is drawn

# The start view, then the road: what is clicked, and what the window then shows: the board, the
# phone photos (the last lies on top) and whether the variant buttons show.
START_VIEW = (0, [0, 4, 5, 6, 7, 8, 9], True)
ROAD = [
    ("V3i", "Option10", (9, [9], True)),
    ("V3i - 2", "Command3", (22, [9], True)),
    ("Sagem", "Option33", (35, [31], False)),
    ("Motorola", "Option34", (1, [1], False)),
]

# Hit-test codes of the sizing borders and corners, and of the minimise and maximise boxes.
SIZING_HITS = set(range(10, 18))


class Failed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failed(what)
    print(f"ok: {what}")


def click_point(name):
    box = BOXES[name]
    if name.startswith("Option"):
        return box.x + 6, box.y + 8  # the indicator
    return box.x + box.width // 2, box.y + box.height // 2


class Pictures:
    def __init__(self, folder):
        self.boards = [Image.decode(os.path.join(folder, f"image1-{n:02}.{ext}"))
                       for n, ext in self._files(folder, "image1")]
        self.phones = [Image.decode(os.path.join(folder, f"image2-{n:02}.{ext}"))
                       for n, ext in self._files(folder, "image2")]
        self.card = Image.decode(os.path.join(folder, "image3.gif"))

    @staticmethod
    def _files(folder, stem):
        found = sorted(name for name in os.listdir(folder) if name.startswith(stem + "-"))
        return [(int(name[len(stem) + 1 : len(stem) + 3]), name.rsplit(".", 1)[1])
                for name in found]

    def card_with(self, phones):
        card = self.card
        for item in phones:
            x = (496 if item in NARROW_PHONES else 488) - CARD.x
            card = card.pasted(self.phones[item], x, 16 - CARD.y)
        return card


class View:
    """Reads the view back from a screenshot at a whole scale factor."""

    def __init__(self, pictures, factor=1):
        self.pictures, self.factor = pictures, factor

    def spot(self, shot, rect):
        scaled = rect.scaled(self.factor)
        return shot.crop(scaled.x, scaled.y, scaled.width, scaled.height)

    def expected_spots(self, view):
        board, phones, _ = view
        return (self.pictures.boards[board].magnified(self.factor),
                self.pictures.card_with(phones).magnified(self.factor))

    def variant_buttons_shown(self, shot):
        background = shot.pixel(*(c * self.factor for c in FRAME_BACKGROUND))
        shown = []
        for name in ("Command2", "Command3"):
            box = BOXES[name]
            # Beyond x 98 of the frame no option button ever paints.
            probe = self.spot(shot, Rect(472 + 98, box.y, box.right - 472 - 98 + 1, box.height))
            shown.append(any(probe.pixel(x, y) != background
                             for y in range(probe.height) for x in range(probe.width)))
        return shown

    def shows(self, shot, view):
        board, card = self.expected_spots(view)
        buttons = self.variant_buttons_shown(shot)
        return (self.spot(shot, BOARD_SPOT) == board and self.spot(shot, CARD) == card
                and buttons == [view[2]] * 2)

    def describe(self, shot):
        board = self.spot(shot, BOARD_SPOT)
        boards = [n for n, picture in enumerate(self.pictures.boards)
                  if picture.magnified(self.factor) == board]
        card = self.spot(shot, CARD)
        phones = [n for n in range(len(self.pictures.phones))
                  if self.pictures.card_with([n]).magnified(self.factor) == card]
        return (f"board spot shows {boards or 'no stored board'}, card shows phone "
                f"{phones or 'none alone'}, variant buttons {self.variant_buttons_shown(shot)}")


def gray(pixel):
    r, g, b = pixel
    return (r * 11 + g * 16 + b * 5) // 32


def caption_area(name):
    box = BOXES[name]
    if name.startswith("Option"):
        return box.adjusted(16, 0, 0, 0)
    if name.startswith("Frame"):
        return Rect(box.x, box.y, box.width, 14)
    if name.startswith("Label"):
        return box
    return box.adjusted(3, 3, -3, -3)


# Darker than any bevel, frame line or background in a caption's area; Windows draws glyphs with
# lighter edges than FreeType, so the bar is higher than for the Linux window.
INK_GRAY = 160


def check_captions_whole(shot, factor, names):
    """Each caption's dark pixels keep clear of its area's edges, into which a clipped caption
    would run."""
    for name in names:
        area = caption_area(name).scaled(factor)
        ink = [(x, y) for y in range(area.y, area.bottom + 1)
               for x in range(area.x, area.right + 1) if gray(shot.pixel(x, y)) < INK_GRAY]
        if not ink:
            raise Failed(f"{name}: no caption drawn in {area}")
        xs, ys = [x for x, _ in ink], [y for _, y in ink]
        clear = (max(xs) < area.right - 1 and min(ys) > area.y and max(ys) < area.bottom and
                 (min(xs) > area.x + 1 or not name.startswith(("Command", "Label"))))
        check(clear, f"{name}: caption ink x {min(xs)}-{max(xs)}, y {min(ys)}-{max(ys)} lies "
                     f"clear of the edges of x {area.x}-{area.right}, y {area.y}-{area.bottom}")


def keep(shot, name):
    path = os.path.abspath(name + ".png")
    ppm = path[:-4] + ".ppm"
    shot.save(ppm)
    subprocess.run(["convert", ppm, path], check=True)
    os.remove(ppm)
    return path


def settle_on(window, view_reader, view, what):
    shot = window.settled(lambda s: view_reader.shows(s, view))
    if not view_reader.shows(shot, view):
        raise Failed(f"{what}: expected board {view[0]}, phones {view[1]}, variant buttons "
                     f"{'shown' if view[2] else 'hidden'}; {view_reader.describe(shot)}; "
                     f"screenshot {keep(shot, 'failed-' + what.replace(' ', '-'))}")
    print(f"ok: {what}: board {view[0]}, phone {view[1][-1]} on top, variant buttons "
          f"{'shown' if view[2] else 'hidden'}, pixel for pixel")
    return shot


def check_ends(window, how):
    status = window.wait(10)
    check(status is not None, f"the program ends after {how}")
    check(status == 0, f"its exit status after {how} is 0 (was {status})")


def test_window(session, program, pictures):
    window = ProgramWindow(session, program)
    try:
        facts = window.facts
        caption = facts["caption"]
        check(caption.startswith(CAPTION_START) and caption[len(CAPTION_START) :].strip(),
              f"caption {caption!r} is {CAPTION_START!r} and a credit")
        check(window.client_size == CLIENT, f"client area {facts['client']} is 707x482")
        check(facts["sizing_border"] == "0", "no sizing border")
        check((facts["minimize_box"], facts["maximize_box"]) == ("0", "0"),
              "no minimise or maximise box")
        check(facts["system_menu"] == "1", "a system menu")
        hits = {int(code) for code in facts["edge_hits"].split(",")}
        check(not hits & SIZING_HITS, f"no edge or corner offers sizing (hit codes {hits})")
        check("close_box" in facts, f"a close box at {facts.get('close_box')}")

        settle_on(window, View(pictures), START_VIEW, "as opened")
        # A drag on the bottom right corner, as a user would try to make the window larger.
        x, y, size = facts["window"].split(",")
        width, height = size.split("x")
        corner = (int(x) + int(width) - 2, int(y) + int(height) - 2)
        session.drag(corner, (corner[0] + 120, corner[1] + 90))
        check(window.refresh().get("client") == "707x482",
              f"after a drag on the corner the client area is still {window.facts.get('client')}")
        window.click(click_point("Command1"))
        check_ends(window, "Exit")
    finally:
        window.close()


def test_road(session, program, pictures):
    window = ProgramWindow(session, program)
    try:
        view = View(pictures)
        settle_on(window, view, START_VIEW, "as opened")
        for caption, control, expected in ROAD:
            window.click(click_point(control))
            shot = settle_on(window, view, expected, f"after {caption}")
            if caption == "V3i - 2":
                print(f"screenshot after {caption}: {keep(shot, 'after-V3i-2')}")
        close_x, close_y = point(window.facts["close_box"])
        session.click(close_x, close_y)
        check_ends(window, "a click on the close box")
    finally:
        window.close()


def test_scaling(session, program, pictures, log_pixels, factor):
    session.set_log_pixels(log_pixels)
    try:
        scaled_window(session, program, pictures, log_pixels, factor)
    finally:
        session.set_log_pixels(96)


def scaled_window(session, program, pictures, log_pixels, factor):
    window = ProgramWindow(session, program)
    try:
        print(f"desktop at {log_pixels * 100 // 96} % (LogPixels {log_pixels})")
        check(window.client_size == (CLIENT[0] * factor, CLIENT[1] * factor),
              f"client area {window.facts['client']} is 707x482 times {factor}")
        view = View(pictures, factor)
        shot = settle_on(window, view, START_VIEW, f"as opened at {factor}x, crisp")
        check_captions_whole(shot, factor, ["Command1", "Label1", "Label2", "Frame2",
                                            "Option33", "Option34", "Command2", "Command3"])
        # Without the variant buttons over them, the model captions of both brands.
        for control, expected, slots in (("Option1", (0, [0], False), range(1, 33)),
                                         ("Option33", (35, [31], False), SAGEM_SLOTS)):
            x, y = click_point(control)
            window.click((x * factor, y * factor))
            shot = settle_on(window, view, expected, f"after {control} at {factor}x")
            check_captions_whole(shot, factor, [f"Option{slot}" for slot in slots])
        x, y = click_point("Command1")
        window.click((x * factor, y * factor))
        check_ends(window, "Exit")
    finally:
        window.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--session", required=True, help="the wine-session.sh folder")
    parser.add_argument("--wine-run", required=True, help="tools/windows/wine-run.sh")
    parser.add_argument("--probe", required=True, help="winprobe.exe")
    parser.add_argument("--program", required=True, help="the program's .exe")
    parser.add_argument("--pictures", required=True, help="the stored pictures' folder")
    parser.add_argument("test", choices=["window", "road", "scaling"])
    parser.add_argument("--log-pixels", type=int, default=96)
    parser.add_argument("--factor", type=int, default=1)
    args = parser.parse_args()

    session = Session(args.session, args.wine_run, args.probe)
    pictures = Pictures(args.pictures)
    try:
        if args.test == "window":
            test_window(session, args.program, pictures)
        elif args.test == "road":
            test_road(session, args.program, pictures)
        else:
            test_scaling(session, args.program, pictures, args.log_pixels, args.factor)
    except Failed as failure:
        print(f"FAIL: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
