#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Installs the build into a staging root and checks what a Linux desktop reads from it.

The menu entry, the software-centre description and the icon must sit where the desktop looks
for them, pass the freedesktop validators and name one another (application id, program name,
icon name) consistently; the PNG must show the window icon pixel for pixel. Installed with
--strip, as the README says, the program must carry neither a symbol table nor debug data.
"""
import argparse
import configparser
import os
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zlib
from pathlib import Path

APPLICATION_ID = "org.ostrevan.BrelloqDatabase"
PROGRAM = "brelloq-database"
PREFIX = "usr"

PLACES = {
    "program": f"bin/{PROGRAM}",
    "desktop entry": f"share/applications/{APPLICATION_ID}.desktop",
    "metainfo": f"share/metainfo/{APPLICATION_ID}.metainfo.xml",
    "icon": f"share/icons/hicolor/32x32/apps/{APPLICATION_ID}.png",
    "caption font licence": f"share/doc/{PROGRAM}/caption-font-licence.txt",
}


def run(command, env=None):
    result = subprocess.run(command, capture_output=True, text=True, env=env)
    return result.returncode, (result.stdout + result.stderr).strip()


def ico_pixels(ico):
    """RGBA rows, top row first, of a single-image palette ICO (1, 4 or 8 bits per pixel)."""
    size, offset = struct.unpack_from("<II", ico, 14)
    image = ico[offset : offset + size]
    header_size, width, double_height, _planes, bits = struct.unpack_from("<IiiHH", image, 0)
    used_colours = struct.unpack_from("<I", image, 32)[0]
    if bits not in (1, 4, 8):
        raise ValueError(f"icon image has {bits} bits per pixel, expected a palette image")
    height = double_height // 2
    colours = used_colours or 1 << bits
    palette = [tuple(image[header_size + 4 * i : header_size + 4 * i + 3][::-1])
               for i in range(colours)]
    colour_row = (width * bits + 31) // 32 * 4
    mask_row = (width + 31) // 32 * 4
    colours_at = header_size + 4 * colours
    mask_at = colours_at + colour_row * height

    def bit_field(start, field_bits, x):
        byte = image[start + x * field_bits // 8]
        shift = 8 - field_bits - (x * field_bits) % 8
        return (byte >> shift) & ((1 << field_bits) - 1)

    rows = []
    for y in reversed(range(height)):  # stored bottom-up
        row = []
        for x in range(width):
            transparent = bit_field(mask_at + y * mask_row, 1, x)
            red, green, blue = palette[bit_field(colours_at + y * colour_row, bits, x)]
            row.append((0, 0, 0, 0) if transparent else (red, green, blue, 255))
        rows.append(row)
    return rows


def png_pixels(png):
    """RGBA rows of an 8-bit RGB or RGBA PNG, as Qt writes them."""
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    at, chunks = 8, {}
    while at < len(png):
        length, kind = struct.unpack_from(">I4s", png, at)
        chunks.setdefault(kind, b"")
        chunks[kind] += png[at + 8 : at + 8 + length]
        at += 12 + length
    width, height, depth, colour_type = struct.unpack_from(">IIBB", chunks[b"IHDR"])
    channels = {2: 3, 6: 4}.get(colour_type)
    if depth != 8 or channels is None:
        raise ValueError(f"PNG of depth {depth} and colour type {colour_type} not understood")
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1) : (y + 1) * (stride + 1)]
        kind, data = line[0], bytearray(line[1:])
        for i in range(stride):
            left = data[i - channels] if i >= channels else 0
            up, up_left = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                data[i] = (data[i] + left) & 0xFF
            elif kind == 2:
                data[i] = (data[i] + up) & 0xFF
            elif kind == 3:
                data[i] = (data[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - up_left
                nearest = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
                              (abs(estimate - up_left), 2, up_left))[2]
                data[i] = (data[i] + nearest) & 0xFF
        previous = data
        pixels = [tuple(data[x * channels : (x + 1) * channels]) for x in range(width)]
        rows.append([p if channels == 4 else p + (255,) for p in pixels])
    return width, height, rows


def check_icon(png_path, ico_path):
    width, height, rows = png_pixels(png_path.read_bytes())
    if (width, height) != (32, 32):
        return [f"icon PNG is {width} x {height}, expected 32 x 32"]
    expected = ico_pixels(ico_path.read_bytes())
    # Fully transparent pixels carry no colour worth comparing.
    normalise = lambda p: (0, 0, 0, 0) if p[3] == 0 else p
    differing = sum(normalise(a) != normalise(b)
                    for got, want in zip(rows, expected) for a, b in zip(got, want))
    if len(expected) != height or differing:
        return [f"icon PNG differs from {ico_path.name} in {differing} pixels"]
    return []


def elf_section_names(path):
    """The section names of a 64-bit little-endian ELF file."""
    data = Path(path).read_bytes()
    if data[:6] != b"\x7fELF\x02\x01":
        raise ValueError(f"{path} is not a 64-bit little-endian ELF file")
    section_table, = struct.unpack_from("<Q", data, 0x28)
    entry_size, count, names_index = struct.unpack_from("<HHH", data, 0x3A)

    def section(index):
        at = section_table + index * entry_size
        name, = struct.unpack_from("<I", data, at)
        offset, size = struct.unpack_from("<QQ", data, at + 0x18)
        return name, offset, size

    _, names_at, names_size = section(names_index)
    names = data[names_at:names_at + names_size]
    return [names[name:names.index(b"\0", name)].decode()
            for name, _, _ in map(section, range(count))]


def check_stripped(path):
    left = [name for name in elf_section_names(path)
            if name == ".symtab" or name.startswith(".debug")]
    return [f"program installed with --strip still has {', '.join(left)}"] if left else []


def check_desktop_entry(path, tools, root):
    problems = []
    status, output = run([tools.desktop_file_validate, str(path)])
    if status != 0 or "error:" in output or "warning:" in output:
        problems.append(f"desktop-file-validate: {output}")
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    section = entry["Desktop Entry"]
    expected = {"Type": "Application", "Name": "Brelloq database", "Icon": APPLICATION_ID}
    for key, value in expected.items():
        if section.get(key) != value:
            problems.append(f"desktop entry: {key} is {section.get(key)!r}, expected {value!r}")
    program = section.get("Exec", "").split(" ")[0]
    if not (root / "bin" / program).is_file():
        problems.append(f"desktop entry runs {program!r}, which is not installed in bin/")
    return problems


def check_metainfo(path, tools, version):
    problems = []
    status, output = run([tools.appstreamcli, "validate", "--no-net", str(path)])
    if status != 0:
        problems.append(f"appstreamcli validate: {output}")
    component = ElementTree.parse(path).getroot()
    expected = {
        "id": APPLICATION_ID,
        "project_license": "MIT",
        "name": "Brelloq database",
        "launchable[@type='desktop-id']": f"{APPLICATION_ID}.desktop",
        "provides/binary": PROGRAM,
    }
    for query, value in expected.items():
        found = component.findtext(query)
        if found != value:
            problems.append(f"metainfo: {query} is {found!r}, expected {value!r}")
    for query in ("metadata_license", "summary", "description/p"):
        if not (component.findtext(query) or "").strip():
            problems.append(f"metainfo: {query} missing")
    if component.find("content_rating") is None:
        problems.append("metainfo: content_rating missing")
    releases = [(r.get("version"), r.get("date")) for r in component.findall("releases/release")]
    if len(releases) != 1 or releases[0][0] != version or not releases[0][1]:
        problems.append(f"metainfo: releases are {releases}, expected {version} with a date")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("--cmake", "--build-dir", "--desktop-file-validate", "--appstreamcli",
                   "--icon", "--version"):
        parser.add_argument(option, required=True)
    parser.add_argument("--config", default="")
    tools = parser.parse_args()

    with tempfile.TemporaryDirectory() as staging:
        command = [tools.cmake, "--install", tools.build_dir, "--strip", "--prefix", f"/{PREFIX}"]
        if tools.config:
            command += ["--config", tools.config]
        status, output = run(command, env=dict(os.environ, DESTDIR=staging))
        if status != 0:
            print(f"FAIL: cmake --install: {output}")
            return 1
        root = Path(staging) / PREFIX
        missing = [f"{what} not at {place}" for what, place in PLACES.items()
                   if not (root / place).is_file()]
        problems = list(missing)
        if not missing:
            if not os.access(root / PLACES["program"], os.X_OK):
                problems.append("program is not executable")
            problems += check_stripped(root / PLACES["program"])
            problems += check_desktop_entry(root / PLACES["desktop entry"], tools, root)
            problems += check_metainfo(root / PLACES["metainfo"], tools, tools.version)
            problems += check_icon(root / PLACES["icon"], Path(tools.icon))
            status, output = run([tools.appstreamcli, "validate-tree", "--no-net", str(root)])
            # An empty tree passes too; the metainfo must have been found.
            if status != 0 or Path(PLACES["metainfo"]).name not in output:
                problems.append(f"appstreamcli validate-tree: {output}")
    for problem in problems:
        print(f"FAIL: {problem}")
    if not problems:
        print("installed: " + ", ".join(PLACES.values()))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
