#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads the program file's version block and icon the way the shell does, with Windows' own
GetFileVersionInfo, VerQueryValue and ExtractIconEx (winprobe, under Wine), and checks them."""
import argparse
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resource"))
from check_windows_resource import EXPECTED_STRINGS, TRANSLATION  # noqa: E402
from wineprogram import Session  # noqa: E402

# What VerQueryValue reports of the fixed part, as winprobe prints it.
EXPECTED_FIXED = {
    "signature": "feef04bd",
    "file_version": "1.0.0.0",
    "product_version": "1.0.0.0",
    "flags_mask": "0",
    "flags": "0",
    "os": "4",
    "type": "1",
    "subtype": "0",
    "date": "0.0.0.0",
}


def icon_pixels(ico):
    """The window icon's one 4-bit image as ARGB values, top row first; masked pixels are 0."""
    size, offset = struct.unpack_from("<II", ico, 6 + 8)
    image = ico[offset : offset + size]
    header_size, width, double_height, _planes, bits = struct.unpack_from("<IiiHH", image, 0)
    height = double_height // 2
    if bits != 4:
        raise ValueError(f"the window icon has {bits} bits per pixel, expected 4")
    palette_at = header_size
    colours = [struct.unpack_from("<BBB", image, palette_at + 4 * i) for i in range(16)]
    colour_at = palette_at + 16 * 4
    colour_stride = (width * 4 + 31) // 32 * 4
    mask_at = colour_at + colour_stride * height
    mask_stride = (width + 31) // 32 * 4
    pixels = []
    for row in range(height):
        stored = height - 1 - row  # bottom-up
        for x in range(width):
            byte = image[colour_at + stored * colour_stride + x // 2]
            index = byte >> 4 if x % 2 == 0 else byte & 15
            masked = image[mask_at + stored * mask_stride + x // 8] & (0x80 >> (x % 8))
            blue, green, red = colours[index]
            pixels.append(0 if masked else 0xFF000000 | red << 16 | green << 8 | blue)
    return width, height, pixels


def problems_with(facts, ico):
    problems = []
    for name, expected in EXPECTED_FIXED.items():
        if facts.get(name) != expected:
            problems.append(f"fixed part: {name} reads {facts.get(name)!r}, expected {expected!r}")
    translation = f"{TRANSLATION[0]:x}:{TRANSLATION[1]}"
    if facts.get("translation") != translation:
        problems.append(f"Translation reads {facts.get('translation')!r}, expected {translation!r}")
    for key, accepts, described in EXPECTED_STRINGS:
        value = facts.get("string." + key)
        if value is None or not accepts(value):
            problems.append(f"string {key} reads {value!r}, expected {described}")
    if facts.get("icon_count") != "1":
        problems.append(f"ExtractIconEx counts {facts.get('icon_count')} icons, expected 1")
    width, height, expected = icon_pixels(ico)
    size, _, hex_pixels = facts.get("icon", "").partition(":")
    if size != f"{width}x{height}":
        problems.append(f"ExtractIconEx gives a {size or 'missing'} icon, expected "
                        f"{width}x{height}")
    else:
        shown = [int(hex_pixels[i : i + 8], 16) for i in range(0, len(hex_pixels), 8)]
        wrong = [i for i, (a, b) in enumerate(zip(shown, expected)) if a != b]
        if len(shown) != len(expected) or wrong:
            problems.append(f"the icon Windows extracts differs from the window icon at "
                            f"{len(wrong)} pixels, first at {wrong[:1]}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--wine-run", required=True, help="tools/windows/wine-run.sh")
    parser.add_argument("--session", required=True, help="the wine-session.sh folder")
    parser.add_argument("--probe", required=True, help="winprobe.exe")
    parser.add_argument("program", help="the program file (.exe)")
    parser.add_argument("ico", help="the window icon")
    args = parser.parse_args()

    keys = [key for key, _, _ in EXPECTED_STRINGS]
    result = Session(args.session, args.wine_run, args.probe).wine(
        args.probe, "version", args.program, *keys)
    output = result.stdout.decode("utf-8")
    facts = dict(line.partition("=")[::2] for line in output.splitlines())
    for name, value in facts.items():
        print(f"{name}: {value[:60]}{'...' if len(value) > 60 else ''}")
    with open(args.ico, "rb") as file:
        ico = file.read()
    problems = ([f"winprobe failed with status {result.returncode}"] if result.returncode else [])
    problems += problems_with(facts, ico)
    for problem in problems:
        print(f"FAIL: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
