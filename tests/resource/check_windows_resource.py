#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the Windows resources of the program file against its window icon: either compiled
resources (.res) or the resources of a built program (.exe), read from its resource directory.

The program file must carry exactly one icon image, one icon group and one version block, as the
shell reads them. After checking the real file, the checker is run on damaged copies of it, each
of which it has to reject, so that a check that has gone blind shows up as a failure.
"""
import argparse
import struct
import sys
from dataclasses import dataclass

from peimage import PeImage, as_res

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
LANGUAGE_NEUTRAL, LANGUAGE_SPANISH_SPAIN = 0x0000, 0x0C0A
ICON_ID, ICON_GROUP_ID, VERSION_ID = 30001, 1, 1

EXPECTED_RESOURCES = {
    (RT_ICON, ICON_ID, LANGUAGE_NEUTRAL),
    (RT_GROUP_ICON, ICON_GROUP_ID, LANGUAGE_NEUTRAL),
    (RT_VERSION, VERSION_ID, LANGUAGE_SPANISH_SPAIN),
}

# VS_FIXEDFILEINFO, field by field.
EXPECTED_FIXED_INFO = [
    ("signature", 0xFEEF04BD),
    ("structure version", 0x00010000),
    ("file version, high", 0x00010000),  # 1.0
    ("file version, low", 0x00000000),  # .0.0
    ("product version, high", 0x00010000),
    ("product version, low", 0x00000000),
    ("flags mask", 0),
    ("flags", 0),
    ("operating system", 4),  # VOS__WINDOWS32
    ("file type", 1),  # VFT_APP
    ("file subtype", 0),
    ("file date, high", 0),
    ("file date, low", 0),
]

STRING_TABLE_KEY = "0C0A04B0"
TRANSLATION = (LANGUAGE_SPANISH_SPAIN, 1200)


def credit_after(prefix):
    """A publisher credit: free text, but something must follow the fixed start."""
    return lambda value: value.startswith(prefix + " ") and value[len(prefix) :].strip() != ""


def exactly(expected):
    return lambda value: value == expected


def some_credit(value):
    return value.strip() != ""


EXPECTED_STRINGS = [
    ("Comments", credit_after("Brelloq"), '"Brelloq" and a credit'),
    ("CompanyName", exactly("Ostrevan"), '"Ostrevan"'),
    ("LegalCopyright", some_credit, "a credit"),
    ("LegalTrademarks", some_credit, "a credit"),
    ("ProductName", credit_after("Brelloq database"), '"Brelloq database" and a credit'),
    ("FileVersion", exactly("1.00"), '"1.00"'),
    ("ProductVersion", exactly("1.00"), '"1.00"'),
    ("InternalName", exactly("brelloq_database_1_0_0_12"), '"brelloq_database_1_0_0_12"'),
    ("OriginalFilename", exactly("brelloq_database_1_0_0_12.exe"), '"brelloq_database_1_0_0_12.exe"'),
]

EXPECTED_GROUP_ENTRY = {"width": 32, "height": 32, "colours": 16, "reserved": 0, "planes": 1,
                        "bits": 4}


def align4(offset):
    return (offset + 3) & ~3


def utf16z(data, offset):
    """A NUL-terminated UTF-16LE string and the offset just past its terminator."""
    end = offset
    while data[end : end + 2] != b"\0\0":
        if end + 2 > len(data):
            raise ValueError(f"unterminated string at byte {offset}")
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


@dataclass
class Resource:
    type_id: object
    name_id: object
    language: int
    data: bytes
    start: int  # where its header begins in the .res file


def read_name_or_id(data, offset):
    if data[offset : offset + 2] == b"\xff\xff":
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    return utf16z(data, offset)


def parse_res(data):
    """The resources of a .res file, after its leading empty entry."""
    resources = []
    offset = 0
    while offset < len(data):
        data_size, header_size = struct.unpack_from("<II", data, offset)
        type_id, at = read_name_or_id(data, offset + 8)
        name_id, at = read_name_or_id(data, at)
        at = align4(at)
        _data_version, _memory_flags, language = struct.unpack_from("<IHH", data, at)
        body_start = offset + header_size
        if body_start + data_size > len(data):
            raise ValueError(f"resource at byte {offset} runs past the end of the file")
        resources.append(
            Resource(type_id, name_id, language, data[body_start : body_start + data_size], offset))
        offset = align4(body_start + data_size)
    if not resources or (resources[0].type_id, resources[0].name_id, resources[0].data) != (0, 0, b""):
        raise ValueError("missing the empty entry that opens every .res file")
    return resources[1:]


def ico_image(ico):
    reserved, kind, count = struct.unpack_from("<HHH", ico, 0)
    if (reserved, kind, count) != (0, 1, 1):
        raise ValueError(f"icon file: expected one icon image, header reads {reserved}, {kind}, {count}")
    size, offset = struct.unpack_from("<II", ico, 6 + 8)
    return ico[offset : offset + size]


@dataclass
class VersionNode:
    key: str
    kind: int  # 1 text, 0 binary
    value: bytes
    children: list


def parse_version_node(data, offset=0):
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    if length < 6 or end > len(data):
        raise ValueError(f"version node at byte {offset} has length {length}")
    key, at = utf16z(data, offset + 6)
    at = align4(at)
    value_bytes = value_length * 2 if kind == 1 else value_length
    value = data[at : at + value_bytes]
    at = align4(at + value_bytes)
    children = []
    while at < end:
        child_length = struct.unpack_from("<H", data, at)[0]
        children.append(parse_version_node(data, at))
        at = align4(at + child_length)
    return VersionNode(key, kind, value, children)


def text_value(node):
    text = node.value.decode("utf-16-le")
    return text[:-1] if text.endswith("\0") else text


def check_resource_list(resources):
    found = [(r.type_id, r.name_id, r.language) for r in resources]
    if len(found) != len(set(found)) or set(found) != EXPECTED_RESOURCES:
        return [f"resources (type, id, language) are {sorted(found, key=str)}, expected "
                f"{sorted(EXPECTED_RESOURCES)}"]
    return []


def find(resources, type_id):
    return next((r for r in resources if r.type_id == type_id), None)


def check_icon(resources, image):
    problems = []
    icon, group = find(resources, RT_ICON), find(resources, RT_GROUP_ICON)
    if icon is None or group is None:
        return ["icon or icon group missing"]
    if icon.data != image:
        problems.append(f"icon {icon.name_id} holds {len(icon.data)} bytes that are not the "
                        f"{len(image)}-byte image of the icon file")
    if len(group.data) != 6 + 14:
        return problems + [f"icon group holds {len(group.data)} bytes, expected one entry (20)"]
    reserved, kind, count = struct.unpack_from("<HHH", group.data, 0)
    if (reserved, kind, count) != (0, 1, 1):
        problems.append(f"icon group header is {reserved}, {kind}, {count}, expected 0, 1, 1")
    width, height, colours, entry_reserved, planes, bits, size, image_id = struct.unpack_from(
        "<BBBBHHIH", group.data, 6)
    entry = {"width": width, "height": height, "colours": colours, "reserved": entry_reserved,
             "planes": planes, "bits": bits}
    if entry != EXPECTED_GROUP_ENTRY:
        problems.append(f"icon group entry is {entry}, expected {EXPECTED_GROUP_ENTRY}")
    if image_id != ICON_ID or size != len(icon.data):
        problems.append(f"icon group entry refers to icon {image_id} of {size} bytes, expected "
                        f"icon {ICON_ID} of {len(icon.data)} bytes")
    if len(icon.data) >= 40:
        _, dib_width, dib_height, dib_planes, dib_bits = struct.unpack_from("<IiiHH", icon.data, 0)
        if (dib_width, dib_height, dib_planes, dib_bits) != (width, 2 * height, planes, bits):
            problems.append(f"icon image is {dib_width} x {dib_height // 2} with {dib_bits} bits "
                            f"per pixel, which its group entry does not describe")
    return problems


def check_version(resources):
    version = find(resources, RT_VERSION)
    if version is None:
        return ["version block missing"]
    problems = []
    root = parse_version_node(version.data)
    if root.key != "VS_VERSION_INFO" or len(root.value) != 4 * len(EXPECTED_FIXED_INFO):
        return [f"version block is {root.key!r} with a fixed part of {len(root.value)} bytes"]
    fields = struct.unpack(f"<{len(EXPECTED_FIXED_INFO)}I", root.value)
    for (name, expected), actual in zip(EXPECTED_FIXED_INFO, fields):
        if actual != expected:
            problems.append(f"fixed part: {name} is {actual:#x}, expected {expected:#x}")

    if [child.key for child in root.children] != ["StringFileInfo", "VarFileInfo"]:
        return problems + [f"version block holds {[c.key for c in root.children]}"]
    string_info, var_info = root.children

    if [(c.key, len(c.value)) for c in var_info.children] != [("Translation", 4)]:
        problems.append("VarFileInfo must hold one Translation pair")
    elif struct.unpack("<HH", var_info.children[0].value) != TRANSLATION:
        problems.append(f"Translation is {struct.unpack('<HH', var_info.children[0].value)}, "
                        f"expected {TRANSLATION}")

    if [table.key for table in string_info.children] != [STRING_TABLE_KEY]:
        return problems + [f"string tables are {[t.key for t in string_info.children]}, "
                           f"expected [{STRING_TABLE_KEY!r}]"]
    strings = [(s.key, text_value(s)) for s in string_info.children[0].children]
    if [key for key, _ in strings] != [key for key, _, _ in EXPECTED_STRINGS]:
        problems.append(f"strings are {[key for key, _ in strings]}, expected "
                        f"{[key for key, _, _ in EXPECTED_STRINGS]}")
    for (key, value), (_, accepts, described) in zip(strings, EXPECTED_STRINGS):
        if not accepts(value):
            problems.append(f"string {key} is {value!r}, expected {described}")
    return problems


def problems_with(res, image):
    try:
        resources = parse_res(res)
        return check_resource_list(resources) + check_icon(resources, image) + check_version(
            resources)
    except (ValueError, struct.error, UnicodeDecodeError) as error:
        return [f"unreadable: {error}"]


def patched(data, offset, new_bytes):
    return data[:offset] + new_bytes + data[offset + len(new_bytes) :]


def damaged_copies(res):
    """Damaged copies of a good .res file, each of which the checker must reject."""
    resources = parse_res(res)
    icon, group, version = (find(resources, t) for t in (RT_ICON, RT_GROUP_ICON, RT_VERSION))
    # All three carry numeric type and name, so their header fields sit at fixed places.
    type_at, name_at, language_at, data_at = 8, 14, 22, 32
    version_data = version.start + data_at
    fixed_at = res.index(struct.pack("<I", 0xFEEF04BD), version_data)
    text = lambda s: s.encode("utf-16-le")
    group_entry_end = group.start + data_at + 20
    extra = res[group.start : align4(group_entry_end)]
    # FileVersion and ProductVersion stand next to each other; swapping them keeps every length.
    file_version = res.index(text("FileVersion\0")) - 6
    product_version = res.index(text("ProductVersion\0")) - 6
    after_product_version = product_version + align4(struct.unpack_from("<H", res, product_version)[0])
    swapped = (res[:file_version] + res[product_version:after_product_version] +
               res[file_version:product_version] + res[after_product_version:])
    return [
        ("icon under identifier 30002", patched(res, icon.start + name_at, struct.pack("<H", 30002))),
        ("icon group in Spanish", patched(res, group.start + language_at, struct.pack("<H", 0x0C0A))),
        ("version block in neutral language", patched(res, version.start + language_at, b"\0\0")),
        ("version block stored as RT_RCDATA", patched(res, version.start + type_at, b"\xff\xff\x0a\0")),
        ("second icon group", res + patched(extra, name_at, struct.pack("<H", 2))),
        ("one icon pixel changed", patched(res, icon.start + data_at + 100, bytes([res[icon.start + data_at + 100] ^ 0xFF]))),
        ("group entry of 8 bits per pixel", patched(res, group.start + data_at + 6 + 6, struct.pack("<H", 8))),
        ("group entry pointing at icon 1", patched(res, group.start + data_at + 6 + 12, struct.pack("<H", 1))),
        ("file version 1.0.0.12", patched(res, fixed_at + 12, struct.pack("<I", 12))),
        ("file flags say debug", patched(res, fixed_at + 28, struct.pack("<I", 1))),
        ("file type DLL", patched(res, fixed_at + 36, struct.pack("<I", 2))),
        ("file dated", patched(res, fixed_at + 48, struct.pack("<I", 1))),
        ("Translation code page 1252", res.replace(struct.pack("<HH", 0x0C0A, 1200), struct.pack("<HH", 0x0C0A, 1252))),
        ("string table for US English", res.replace(text("0C0A04B0"), text("040904B0"))),
        ("FileVersion after ProductVersion", swapped),
        ("FileVersion reads 1.01", res.replace(text("1.00\0"), text("1.01\0"), 1)),
        ("Comments renamed", res.replace(text("Comments"), text("Commentz"))),
        ("InternalName one digit off", res.replace(text("_1_0_0_12\0"), text("_1_0_0_13\0"), 1)),
        ("CompanyName misspelt", res.replace(text("Ostrevan\0"), text("Ostravan\0"), 1)),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("res", help="compiled resources (.res) or a program file (.exe)")
    parser.add_argument("ico", help="the window icon the resources were built from")
    args = parser.parse_args()
    with open(args.res, "rb") as file:
        res = file.read()
    if res[:2] == b"MZ":
        # Written out as a .res file, so that the damaged copies below are made the same way.
        res = as_res(PeImage(res).resources())
    with open(args.ico, "rb") as file:
        image = ico_image(file.read())

    problems = problems_with(res, image)
    for problem in problems:
        print(f"FAIL: {problem}")
    if problems:
        return 1
    print("resources: icon 30001, icon group 1, version block 1 as expected")

    blind = [name for name, damaged in damaged_copies(res)
             if damaged == res or not problems_with(damaged, image)]
    for name in blind:
        print(f"FAIL: the checker accepts a damaged copy: {name}")
    return 1 if blind else 0


if __name__ == "__main__":
    sys.exit(main())
