# SPDX-License-Identifier: MIT
"""A reader of the parts of a Windows program file (PE32 or PE32+) that the tests look at: its
sections, resource directory, imported DLLs, subsystem and symbol table."""
import struct
from dataclasses import dataclass

IMAGE_DIRECTORY_IMPORT, IMAGE_DIRECTORY_RESOURCE = 1, 2
SUBSYSTEM_GUI, SUBSYSTEM_CONSOLE = 2, 3


@dataclass
class Section:
    name: str
    virtual_address: int
    virtual_size: int
    raw_offset: int
    raw_size: int


@dataclass
class PeResource:
    type_id: object
    name_id: object
    language: int
    data: bytes


class PeImage:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not a Windows program file: no MZ header")
        pe_at = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe_at : pe_at + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        coff = pe_at + 4
        (self.machine, section_count, _stamp, self.symbol_table, self.symbol_count,
         optional_size, self.characteristics) = struct.unpack_from("<HHIIIHH", data, coff)
        optional = coff + 20
        magic = struct.unpack_from("<H", data, optional)[0]
        if magic not in (0x10B, 0x20B):
            raise ValueError(f"unknown optional header magic {magic:#x}")
        self.is_64_bit = magic == 0x20B
        self.subsystem_offset = optional + 68
        self.symbol_count_offset = coff + 12
        self.subsystem = struct.unpack_from("<H", data, self.subsystem_offset)[0]
        directories_at = optional + (112 if self.is_64_bit else 96)
        directory_count = struct.unpack_from("<I", data, directories_at - 4)[0]
        self.directories = [struct.unpack_from("<II", data, directories_at + 8 * i)
                            for i in range(directory_count)]
        self.sections = []
        for i in range(section_count):
            at = optional + optional_size + 40 * i
            name, virtual_size, virtual_address, raw_size, raw_offset = struct.unpack_from(
                "<8sIIII", data, at)
            self.sections.append(Section(name.rstrip(b"\0").decode("latin-1"), virtual_address,
                                         virtual_size, raw_offset, raw_size))

    def offset_of(self, rva):
        for section in self.sections:
            if section.virtual_address <= rva < section.virtual_address + max(
                    section.virtual_size, section.raw_size):
                offset = section.raw_offset + rva - section.virtual_address
                if offset >= section.raw_offset + section.raw_size:
                    raise ValueError(f"RVA {rva:#x} lies in the unstored tail of {section.name}")
                return offset
        raise ValueError(f"RVA {rva:#x} lies in no section")

    def directory(self, index):
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def resources(self):
        """Every resource, as (type, name, language, data); names are numbers or strings."""
        rva, size = self.directory(IMAGE_DIRECTORY_RESOURCE)
        if size == 0:
            return []
        root = self.offset_of(rva)
        found = []

        def entries(directory_offset):
            named, numbered = struct.unpack_from("<HH", self.data, directory_offset + 12)
            for i in range(named + numbered):
                name, target = struct.unpack_from("<II", self.data, directory_offset + 16 + 8 * i)
                if name & 0x80000000:
                    at = root + (name & 0x7FFFFFFF)
                    length = struct.unpack_from("<H", self.data, at)[0]
                    name = self.data[at + 2 : at + 2 + 2 * length].decode("utf-16-le")
                yield name, target

        def subdirectory(target):
            if not target & 0x80000000:
                raise ValueError("resource tree ends early: data where a directory belongs")
            return root + (target & 0x7FFFFFFF)

        for type_id, type_target in entries(root):
            for name_id, name_target in entries(subdirectory(type_target)):
                for language, leaf in entries(subdirectory(name_target)):
                    if leaf & 0x80000000:
                        raise ValueError("resource tree deeper than type, name, language")
                    data_rva, data_size, _code_page, _reserved = struct.unpack_from(
                        "<IIII", self.data, root + leaf)
                    at = self.offset_of(data_rva)
                    found.append(PeResource(type_id, name_id, language,
                                            self.data[at : at + data_size]))
        return found

    def imported_dlls(self):
        return [name for name, _ in self.imported_dll_names()]

    def imported_dll_names(self):
        """Each imported DLL's name and where the name is stored in the file."""
        rva, size = self.directory(IMAGE_DIRECTORY_IMPORT)
        if size == 0:
            return []
        at = self.offset_of(rva)
        names = []
        while True:
            lookup, _stamp, _chain, name_rva, thunks = struct.unpack_from("<IIIII", self.data, at)
            if (lookup, name_rva, thunks) == (0, 0, 0):
                return names
            name_at = self.offset_of(name_rva)
            name = self.data[name_at : self.data.index(b"\0", name_at)].decode("ascii")
            names.append((name, name_at))
            at += 20


def as_res(resources):
    """The same resources written as a compiled resource (.res) file."""
    def name_or_id(value):
        if isinstance(value, int):
            return struct.pack("<HH", 0xFFFF, value)
        return (value + "\0").encode("utf-16-le")

    def entry(type_id, name_id, language, data):
        names = name_or_id(type_id) + name_or_id(name_id)
        names += b"\0" * (-len(names) % 4)
        header = struct.pack("<II", len(data), 8 + len(names) + 16) + names + struct.pack(
            "<IHHII", 0, 0x1030, language, 0, 0)
        return header + data + b"\0" * (-len(data) % 4)

    return entry(0, 0, 0, b"") + b"".join(
        entry(r.type_id, r.name_id, r.language, r.data) for r in resources)
