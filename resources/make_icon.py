#!/usr/bin/env python3
"""Draws the program's icon, a magnifying glass, and writes it for the resource compiler.

Writes into the folder given: Vexmora.ico (the icon file), icon-image.bin (its one image, the
RT_ICON data) and icon-group.bin (the RT_GROUP_ICON directory that names that image by its id).
"""
import math
import re
import struct
import sys
from pathlib import Path

SIZE = 16
SAMPLES = 4  # per pixel and axis, to find how much of each pixel a shape covers

LENS_CENTRE = (9.6, 6.4)
LENS_RADIUS = 4.1
RIM_WIDTH = 1.5
HANDLE_FROM = (6.2, 9.8)  # where the handle leaves the rim
HANDLE_TO = (1.6, 14.4)
HANDLE_WIDTH = 2.6

RIM = (222, 232, 242)
LENS_DARK = (24, 84, 196)
LENS_LIGHT = (110, 170, 245)
HANDLE = (236, 128, 24)
HANDLE_EDGE = (170, 80, 10)


def distance_to_segment(p, a, b):
    ax, ay = a
    bx, by = b
    px, py = p
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def colour_at(x, y):
    """The colour of the drawing at one point, or None where the background shows."""
    r = math.hypot(x - LENS_CENTRE[0], y - LENS_CENTRE[1])
    if r <= LENS_RADIUS:
        # Lighter towards the upper left, as if lit from there.
        shine = max(0.0, min(1.0, 0.5 - ((x - LENS_CENTRE[0]) + (y - LENS_CENTRE[1])) / (2.6 * LENS_RADIUS)))
        return tuple(round(d + (l - d) * shine) for d, l in zip(LENS_DARK, LENS_LIGHT))
    if r <= LENS_RADIUS + RIM_WIDTH:
        return RIM
    d = distance_to_segment((x, y), HANDLE_FROM, HANDLE_TO)
    if d <= HANDLE_WIDTH / 2:
        return HANDLE if d <= HANDLE_WIDTH / 2 - 0.7 else HANDLE_EDGE
    return None


def draw():
    """Rows top to bottom of (r, g, b) or None, each pixel the mean of the samples it covers."""
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            hits = [colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    for sy in range(SAMPLES) for sx in range(SAMPLES)]
            hits = [h for h in hits if h is not None]
            if len(hits) * 2 < SAMPLES * SAMPLES:
                row.append(None)
            else:
                row.append(tuple(round(sum(h[i] for h in hits) / len(hits)) for i in range(3)))
        rows.append(row)
    return rows


def icon_image(rows):
    """A 256-colour DIB as an icon keeps it: header, palette, colour bits and mask, bottom-up."""
    palette = [(0, 0, 0)]  # index 0: what the transparent pixels hold
    for row in rows:
        for colour in row:
            if colour is not None and colour not in palette:
                palette.append(colour)
    if len(palette) > 256:
        sys.exit("make_icon: more than 256 colours")
    palette += [(0, 0, 0)] * (256 - len(palette))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 8, 0, 0, 0, 0, 256, 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    xor = b""
    mask = b""
    for row in reversed(rows):
        xor += bytes(0 if c is None else palette.index(c) for c in row)
        bits = 0
        for c in row:
            bits = bits << 1 | (c is None)
        mask += struct.pack(">H", bits) + b"\0\0"  # rows of the mask are padded to 4 bytes
    return header + colours + xor + mask


def resource_id(name):
    """The value that resource.h, beside this script, defines for name."""
    header = (Path(__file__).resolve().parent / "resource.h").read_text(encoding="utf-8")
    found = re.search(r"^#define\s+" + name + r"\s+(\d+)\b", header, re.MULTILINE)
    if not found:
        sys.exit("make_icon: resource.h defines no " + name)
    return int(found.group(1))


def main():
    image_id = resource_id("IDI_VEXMORA_IMAGE")
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    image = icon_image(draw())
    # Width, height, colour count (0: 256), reserved, planes, bits per pixel, size.
    entry = struct.pack("<BBBBHHI", SIZE, SIZE, 0, 0, 1, 8, len(image))
    directory = struct.pack("<HHH", 0, 1, 1)
    (out / "icon-image.bin").write_bytes(image)
    (out / "icon-group.bin").write_bytes(directory + entry + struct.pack("<H", image_id))
    (out / "Vexmora.ico").write_bytes(directory + entry + struct.pack("<I", 6 + 16) + image)


if __name__ == "__main__":
    main()
