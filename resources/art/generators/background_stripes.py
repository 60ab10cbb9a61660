#!/usr/bin/env python3
"""Writes the stripes of background-stripes.svg as pixel staircases.

The tile's grey is a function of the diagonal d = x + y of a pixel's top-left corner: within each
period of 14 diagonals the first 6 are dark and the 6th and 13th (where a stripe's edge would
halve the pixel) are mid grey; the light ground shows elsewhere. Each run of diagonals becomes one
staircase polygon that reaches a pixel past the tile on every side; the tile's own bounds cut it.

Run from anywhere: python3 resources/art/generators/background_stripes.py
"""

import sys

sys.dont_write_bytecode = True  # keep the art folder free of byte-code caches

from svg_part import replace_generated

TILE = 28
PERIOD = 14
DARK = "#ededed"
MID = "#f4f4f4"
DARK_DIAGONALS = range(0, 6)   # within a period
MID_DIAGONALS = (6, 13)


def staircase(first, last, top=-1, bottom=TILE):
    """Path data covering the pixels (x, y) with first <= x + y <= last, for rows top..bottom
    (inclusive): the right-hand edge steps down, then the left-hand edge steps back up."""
    d = [f"M{first - top} {top}", f"H{last - top + 1}"]
    for y in range(top, bottom + 1):
        d.append(f"V{y + 1}")
        if y < bottom:
            d.append(f"H{last - y}")
    d.append(f"H{first - bottom}")
    for y in range(bottom, top - 1, -1):
        d.append(f"V{y}")
        if y > top:
            d.append(f"H{first - y + 1}")
    d.append("Z")
    return "".join(d)


def runs(diagonals):
    """Groups sorted diagonals within a period into runs of consecutive ones."""
    groups = []
    for d in diagonals:
        if groups and d == groups[-1][1] + 1:
            groups[-1][1] = d
        else:
            groups.append([d, d])
    return groups


def shapes(diagonals):
    # The top-left pixel of a one-pixel border round the tile has x + y = -2, the bottom-right
    # 2 * TILE; periods start from -PERIOD so every diagonal between them is covered.
    out = []
    for start in range(-PERIOD, 2 * TILE + 1, PERIOD):
        for first, last in runs(diagonals):
            lo, hi = start + first, start + last
            if hi >= -2 and lo <= 2 * TILE:
                out.append(staircase(lo, hi))
    return out


def main():
    lines = [f'<path id="dark-stripes" fill="{DARK}" d="']
    lines += [f"  {d}" for d in shapes(DARK_DIAGONALS)]
    lines[-1] += '"/>'
    lines.append(f'<path id="mid-grey-edges" fill="{MID}" d="')
    lines += [f"  {d}" for d in shapes(MID_DIAGONALS)]
    lines[-1] += '"/>'
    replace_generated("background-stripes.svg", "background_stripes.py", lines)


if __name__ == "__main__":
    main()
