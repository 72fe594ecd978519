#!/usr/bin/env python3
"""Checks that a 32-bit Windows program can start on Windows XP SP3.

Every function it imports must be in the list of its DLL in the exports folder (one file per DLL,
lower-case name without ".dll", one function name per line), and the PE header must ask for no later
operating system or subsystem than 5.1. Prints each problem on a line of its own and exits with 1 when
there is any, 0 when there is none and 2 when the program cannot be read.
"""

import pathlib
import struct
import sys

XP_VERSION = (5, 1)
IMPORT_DIRECTORY = 1
DELAY_IMPORT_DIRECTORY = 13


class Image:
    """The parts of a PE32 file that the check needs: its header versions and its import table."""

    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("no MZ header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe : pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        sections, optional_size = struct.unpack_from("<2xH12xH", data, pe + 4)
        optional = pe + 24
        if struct.unpack_from("<H", data, optional)[0] != 0x10B:
            raise ValueError("not a 32-bit (PE32) image")
        self.os_version = struct.unpack_from("<HH", data, optional + 40)
        self.subsystem_version = struct.unpack_from("<HH", data, optional + 48)
        count = struct.unpack_from("<I", data, optional + 92)[0]
        self.directories = [struct.unpack_from("<II", data, optional + 96 + 8 * i) for i in range(count)]
        table = optional + optional_size
        self.sections = [struct.unpack_from("<8xIIII", data, table + 40 * i) for i in range(sections)]

    def offset(self, rva):
        for size, address, raw_size, raw in self.sections:
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise ValueError(f"address {rva:#x} lies in no section")

    def text(self, rva):
        start = self.offset(rva)
        return self.data[start : self.data.index(b"\0", start)].decode("ascii")

    def directory(self, index):
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def imports(self):
        """Yields (DLL name, function name) for every import; an import by ordinal gives "#ordinal"."""
        rva, _ = self.directory(IMPORT_DIRECTORY)
        if not rva:
            return
        descriptor = self.offset(rva)
        while True:
            lookup, _, _, name, thunks = struct.unpack_from("<5I", self.data, descriptor)
            if not (lookup or name or thunks):
                return
            dll = self.text(name)
            entry = self.offset(lookup or thunks)
            while (value := struct.unpack_from("<I", self.data, entry)[0]) != 0:
                yield dll, f"#{value & 0xFFFF}" if value & 0x80000000 else self.text(value + 2)
                entry += 4
            descriptor += 20


def problems(image, exports_folder):
    found = []
    for what, version in (("operating-system", image.os_version), ("subsystem", image.subsystem_version)):
        if version > XP_VERSION:
            found.append(f"PE header: {what} version {version[0]}.{version[1]} is later than Windows XP (5.1)")
    if image.directory(DELAY_IMPORT_DIRECTORY)[0]:
        found.append("delay-load imports: present, and not checked")
    by_dll = {}
    for dll, function in image.imports():
        by_dll.setdefault(dll, []).append(function)
    for dll, functions in by_dll.items():
        path = exports_folder / f"{dll.lower().removesuffix('.dll')}.txt"
        if not path.is_file():
            found.append(f"{dll}: no list of what Windows XP SP3 exports from it (imports {', '.join(functions)})")
            continue
        exported = set(path.read_text().split())
        found += [f"{dll}: {function} is not exported by Windows XP SP3" for function in functions
                  if function not in exported]
    return found


def main(arguments):
    if len(arguments) != 2:
        print("usage: xp-imports.py PROGRAM.exe EXPORTS-FOLDER", file=sys.stderr)
        return 2
    program, exports_folder = pathlib.Path(arguments[0]), pathlib.Path(arguments[1])
    if not exports_folder.is_dir():
        print(f"xp-imports: no folder of export lists at {exports_folder}", file=sys.stderr)
        return 2
    try:
        image = Image(program.read_bytes())
        found = problems(image, exports_folder)
    except (OSError, ValueError, struct.error) as error:
        print(f"xp-imports: cannot read {program}: {error}", file=sys.stderr)
        return 2
    for problem in found:
        print(f"{program.name}: {problem}")
    if found:
        return 1
    print(f"{program.name}: every import is exported by Windows XP SP3, header version 5.1 or lower")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
