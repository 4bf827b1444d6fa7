#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that the Windows program file stands alone: a 64-bit GUI program (no console window)
that imports nothing but Windows' own DLLs, stripped of symbols and debug sections."""
import argparse
import os
import struct
import sys

from peimage import SUBSYSTEM_GUI, PeImage

# Parts of Windows itself (and of Wine, which provides the same names); a DLL of the compiler's
# runtime or of Qt would have to be shipped beside the program.
WINDOWS_DLLS = {
    "advapi32.dll", "authz.dll", "comdlg32.dll", "d3d11.dll", "d3d9.dll", "dwmapi.dll",
    "dxgi.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "mpr.dll", "msvcrt.dll",
    "netapi32.dll", "ole32.dll", "oleaut32.dll", "shcore.dll", "shell32.dll", "shlwapi.dll",
    "user32.dll", "userenv.dll", "uxtheme.dll", "version.dll", "winmm.dll", "winspool.drv",
    "ws2_32.dll", "wtsapi32.dll", "dwrite.dll", "d2d1.dll", "setupapi.dll", "uiautomationcore.dll",
}
MACHINE_AMD64 = 0x8664


def problems_with(image):
    problems = []
    if image.machine != MACHINE_AMD64 or not image.is_64_bit:
        problems.append(f"machine {image.machine:#x}, expected a 64-bit x86-64 program")
    if image.subsystem != SUBSYSTEM_GUI:
        problems.append(f"subsystem {image.subsystem}, expected the GUI subsystem "
                        f"({SUBSYSTEM_GUI}): any other opens a console window")
    dlls = image.imported_dlls()
    foreign = sorted(dll for dll in dlls
                     if dll.lower() not in WINDOWS_DLLS and not dll.lower().startswith("api-ms-win-"))
    if foreign:
        problems.append(f"imports DLLs that Windows does not have: {foreign}")
    if not dlls:
        problems.append("imports no DLL at all, so its import directory was not read")
    if image.symbol_table or image.symbol_count:
        problems.append(f"carries a symbol table of {image.symbol_count} symbols")
    debug = [s.name for s in image.sections if s.name.startswith((".debug", "/"))]
    if debug:
        problems.append(f"carries debug sections: {debug}")
    return problems


def damaged_copies(data, image):
    """Copies of a good program file, each with one fault the checker must find."""
    # A Qt DLL's name in place of a Windows one of the same length, so that nothing moves.
    windows_dll, stored_at = max(image.imported_dll_names(), key=lambda entry: len(entry[0]))
    foreign = b"Qt6Core".ljust(len(windows_dll) - 4, b"_") + b".dll"
    patched = lambda at, new: data[:at] + new + data[at + len(new) :]
    return [
        ("console subsystem", patched(image.subsystem_offset, struct.pack("<H", 3))),
        ("a symbol table", patched(image.symbol_count_offset, struct.pack("<I", 1))),
        (f"{foreign.decode()} among the imports", patched(stored_at, foreign)),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the program file (.exe)")
    args = parser.parse_args()
    with open(args.program, "rb") as file:
        image = PeImage(file.read())
    problems = problems_with(image)
    for problem in problems:
        print(f"FAIL: {problem}")
    print(f"{os.path.basename(args.program)}: {os.path.getsize(args.program)} bytes, imports "
          f"{', '.join(sorted(image.imported_dlls(), key=str.lower))}")
    if problems:
        return 1
    blind = [name for name, damaged in damaged_copies(image.data, image)
             if damaged == image.data or not problems_with(PeImage(damaged))]
    for name in blind:
        print(f"FAIL: the checker accepts a damaged copy: {name}")
    return 1 if blind else 0


if __name__ == "__main__":
    sys.exit(main())
