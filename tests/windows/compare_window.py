#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Compares a screenshot of the exercise window, control by control, with the
Linux rendering of it.

    compare_window.py DESCRIPTION.cpp LINUX.png OTHER.png

For every visible control of the window's description: its colour (the
colour most of its pixels have), its place (the two pixels round its box are
as in the Linux window, on each side), and its text (the pixels that stand out
from its colour cover about the same box, as many of them). Text is drawn by
another rasteriser on another platform, so glyphs are not compared pixel by
pixel. Prints a line per control and exits 1 if any differs.
"""

import re
import subprocess
import sys

TWIPS_PER_PIXEL = 15
# Two colours differ when a channel differs by more than a quarter.
FUZZ = 64
# How far the text's box may move, in pixels; its far edges further, by a
# pixel per line and by a share of its width: the platform spaces the lines
# and the letters of the same font by its own metrics.
TEXT_SLACK = 4
LINE_SLACK = 1
WIDTH_SLACK = 0.02


def read_image(path):
    """The image as (width, height, rows of (r, g, b))."""
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    fields = ppm.split(maxsplit=4)
    assert fields[0] == b"P6", path
    width, height = int(fields[1]), int(fields[2])
    data = fields[4]
    rows = [[tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]
    return width, height, rows


def controls(description):
    """The visible controls' boxes in pixels, in description order."""
    source = open(description, encoding="utf-8").read()
    for entry in re.findall(r"\{\.name = .*?\},?\n(?=\s*(?:\{\.name|\};))", source, re.S):
        fields = dict(re.findall(r"\.(\w+) = (\"[^\"]*\"|[\w.]+)", entry))
        name = fields["name"].strip('"')
        kind = fields["kind"]
        if kind == "Timer" or fields.get("visible") == "false":
            continue
        px = {key: int(value) // TWIPS_PER_PIXEL for key, value in fields.items() if value.isdigit()}
        if kind == "Line":
            width = int(fields.get("borderWidth", "1"))
            left = min(px["x1"], px["x2"]) - width // 2
            top = min(px["y1"], px["y2"]) - width // 2
            box = (left, top, abs(px["x2"] - px["x1"]) + width, abs(px["y2"] - px["y1"]) + width)
        else:
            box = (px["left"], px["top"], px["width"], px["height"])
        yield name, kind, box


def differ(a, b):
    return any(abs(p - q) > FUZZ for p, q in zip(a, b))


def pixels(image, box):
    _, _, rows = image
    x, y, w, h = box
    return [rows[j][i] for j in range(y, y + h) for i in range(x, x + w)]


def dominant(image, box):
    counts = {}
    for p in pixels(image, box):
        counts[p] = counts.get(p, 0) + 1
    return max(counts, key=counts.get)


def ink_box(image, box, colour):
    """The box and number of the pixels that stand out from the colour."""
    _, _, rows = image
    x, y, w, h = box
    found = [(i, j) for j in range(y, y + h) for i in range(x, x + w) if differ(rows[j][i], colour)]
    if not found:
        return None, 0
    xs = [i for i, _ in found]
    ys = [j for _, j in found]
    return (min(xs), min(ys), max(xs), max(ys)), len(found)


def ring(box, width, height, band=2):
    """The sides of the band of pixels round the box, inside the window."""
    x, y, w, h = box
    sides = {
        "left": (x - band, y, band, h),
        "right": (x + w, y, band, h),
        "top": (x, y - band, w, band),
        "bottom": (x, y + h, w, band),
    }
    for side, (sx, sy, sw, sh) in sides.items():
        cx, cy = max(sx, 0), max(sy, 0)
        cw, ch = min(sx + sw, width) - cx, min(sy + sh, height) - cy
        if cw > 0 and ch > 0:
            yield side, (cx, cy, cw, ch)


def compare(name, kind, box, linux, other):
    problems = []
    colour, theirs = dominant(linux, box), dominant(other, box)
    if differ(colour, theirs):
        problems.append("colour #%02x%02x%02x, not #%02x%02x%02x" % (theirs + colour))
    for side, band in ring(box, linux[0], linux[1]):
        pairs = list(zip(pixels(linux, band), pixels(other, band)))
        off = sum(differ(a, b) for a, b in pairs)
        if off > len(pairs) // 10:
            problems.append("%s edge: %d of %d pixels round it differ" % (side, off, len(pairs)))
    if kind in ("Label", "TextBox", "CommandButton"):
        # Inside the frame and the focus ring, which the Linux picture lacks.
        x, y, w, h = box
        inner = (x + 4, y + 4, w - 8, h - 8)
        ours, our_count = ink_box(linux, inner, colour)
        drawn, count = ink_box(other, inner, colour)
        if ours and not drawn:
            problems.append("no text")
        elif ours:
            lines = max(1, round((ours[3] - ours[1]) / 14))
            wide = ours[2] - ours[0]
            slack = (TEXT_SLACK, TEXT_SLACK, TEXT_SLACK + WIDTH_SLACK * wide, TEXT_SLACK + LINE_SLACK * lines)
            if any(abs(a - b) > s for a, b, s in zip(ours, drawn, slack)):
                problems.append("text over %s, not %s" % (drawn, ours))
            if not 0.5 <= count / our_count <= 2:
                problems.append("%d text pixels, not about %d" % (count, our_count))
    return problems


def main():
    description, linux_path, other_path = sys.argv[1:]
    linux, other = read_image(linux_path), read_image(other_path)
    if linux[:2] != other[:2]:
        print("the window is %dx%d, not %dx%d" % (other[:2] + linux[:2]))
        return 1
    failed = 0
    for name, kind, box in controls(description):
        problems = compare(name, kind, box, linux, other)
        print("%-10s %-14s %-20s %s" % (name, kind, "%d,%d %dx%d" % box, "; ".join(problems) or "as on Linux"))
        failed |= bool(problems)
    return failed


if __name__ == "__main__":
    sys.exit(main())
