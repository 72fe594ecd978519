#!/usr/bin/env python3
"""Packs the release archive, or checks one; packs the test bundle.

  release-zip.py pack ZIP EXE GUIDE TIME   writes ZIP with the exe, the player's guide and SHA256SUMS
  release-zip.py check ZIP                 checks that ZIP holds exactly those three, as pack makes them
  release-zip.py tests ZIP TIME FILE...    writes ZIP with the files, by their names, and SHA256SUMS

The same inputs always give the same bytes: the members go in a fixed order, stored uncompressed (so
no compression library's version can change them), all with the one time TIME (seconds since 1970,
UTC) and no attributes of the machine that packed them.

The guide is kept as UTF-8 text with Unix line ends; in the archive it is UTF-8 with a byte-order mark
and Windows line ends, so that Notepad shows it right from Windows XP to Windows 11 whatever the
system's code page. Its Chinese name is stored in code page 936 (GBK), which Windows Explorer uses for
names on a Chinese system, XP included, and once more in UTF-8 in an Info-ZIP Unicode path field for
the archive programs that read one.
"""

import hashlib
import pathlib
import struct
import sys
import time
import zipfile
import zlib

EXE_NAME = "Vexmora.exe"
GUIDE_NAME = "使用说明.txt"
SUMS_NAME = "SHA256SUMS"
MEMBERS = [EXE_NAME, GUIDE_NAME, SUMS_NAME]
BOM = b"\xef\xbb\xbf"
NAME_ENCODING = "gbk"
UNICODE_PATH_FIELD = 0x7075


def guide_for_notepad(utf8_text):
    return BOM + utf8_text.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")


def sums(files):
    """sha256sum's format, with Windows line ends so that Notepad shows one file per line."""
    return "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\r\n" for name, data in files).encode()


def dos_time(seconds):
    t = time.gmtime(seconds)
    if t.tm_year < 1980:
        raise ValueError("archive times start in 1980")
    return (t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec // 2), ((t.tm_year - 1980) << 9) | (t.tm_mon << 5) | t.tm_mday


def stored_name(name):
    """The name's bytes in the header and the extra field that carries it in UTF-8, if it needs one."""
    if name.isascii():
        return name.encode(), b""
    raw = name.encode(NAME_ENCODING)
    utf8 = name.encode()
    field = struct.pack("<BI", 1, zlib.crc32(raw)) + utf8
    return raw, struct.pack("<HH", UNICODE_PATH_FIELD, len(field)) + field


def archive(files, seconds):
    clock, date = dos_time(seconds)
    body, directory = b"", b""
    for name, data in files:
        raw, extra = stored_name(name)
        crc = zlib.crc32(data)
        # Version 1.0 needed (stored, no flags); made by MS-DOS, version 2.0; no attributes.
        common = struct.pack("<HHHHHIIIHH", 10, 0, 0, clock, date, crc, len(data), len(data), len(raw), len(extra))
        directory += struct.pack("<IH", 0x02014B50, 20) + common + struct.pack("<HHHII", 0, 0, 0, 0, len(body))
        directory += raw + extra
        body += struct.pack("<I", 0x04034B50) + common + raw + extra + data
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(files), len(files), len(directory), len(body), 0)
    return body + directory + end


def pack(zip_path, exe_path, guide_path, seconds):
    exe = open(exe_path, "rb").read()
    guide = guide_for_notepad(open(guide_path, "rb").read())
    files = [(EXE_NAME, exe), (GUIDE_NAME, guide)]
    files.append((SUMS_NAME, sums(files)))
    open(zip_path, "wb").write(archive(files, int(seconds)))


def pack_tests(zip_path, seconds, paths):
    """The test bundle: the files in the order given, command scripts with Windows line ends."""
    files = []
    for path in paths:
        name = pathlib.PurePath(path).name
        data = open(path, "rb").read()
        if name.endswith(".cmd"):
            data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
        files.append((name, data))
    files.append((SUMS_NAME, sums(files)))
    open(zip_path, "wb").write(archive(files, int(seconds)))


def unicode_path(extra):
    while len(extra) >= 4:
        field, size = struct.unpack_from("<HH", extra)
        if field == UNICODE_PATH_FIELD:
            return extra[9 : 4 + size].decode()
        extra = extra[4 + size :]
    return None


def problems(zip_path):
    found = []
    with zipfile.ZipFile(zip_path, metadata_encoding=NAME_ENCODING) as archive_file:
        if (bad := archive_file.testzip()) is not None:
            return [f"{bad}: damaged"]
        infos = archive_file.infolist()
        names = [info.filename for info in infos]
        if names != MEMBERS:
            return [f"members {names}, not {MEMBERS}"]
        data = {name: archive_file.read(name) for name in names}
        for info in infos:
            if not info.filename.isascii() and unicode_path(info.extra) != info.filename:
                found.append(f"{info.filename}: no matching UTF-8 name for archive programs")
            if info.compress_type != zipfile.ZIP_STORED or info.external_attr or info.create_system != 0:
                found.append(f"{info.filename}: compressed, or with attributes of the packing machine")
        if len({info.date_time for info in infos}) != 1:
            found.append("members carry different times")
    guide = data[GUIDE_NAME]
    if not guide.startswith(BOM):
        found.append(f"{GUIDE_NAME}: no UTF-8 byte-order mark")
    if guide.replace(b"\r\n", b"").count(b"\n") or guide.replace(b"\r\n", b"").count(b"\r"):
        found.append(f"{GUIDE_NAME}: a line end other than CR LF")
    try:
        guide.decode("utf-8-sig")
    except UnicodeDecodeError:
        found.append(f"{GUIDE_NAME}: not UTF-8")
    listed = dict(reversed(line.split("  ", 1)) for line in data[SUMS_NAME].decode().splitlines())
    if listed != {name: hashlib.sha256(data[name]).hexdigest() for name in (EXE_NAME, GUIDE_NAME)}:
        found.append(f"{SUMS_NAME}: does not match the files beside it")
    return found


def main(arguments):
    if arguments[:1] == ["pack"] and len(arguments) == 5:
        pack(*arguments[1:])
        return 0
    if arguments[:1] == ["tests"] and len(arguments) >= 4:
        pack_tests(arguments[1], arguments[2], arguments[3:])
        return 0
    if arguments[:1] == ["check"] and len(arguments) == 2:
        found = problems(arguments[1])
        for problem in found:
            print(f"{arguments[1]}: {problem}")
        return 1 if found else 0
    print(__doc__.split("\n\n")[1], file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
