#!/usr/bin/env python3
"""Writes the polygon mesh of header-banner.svg.

The mesh is a grid of points (58 px by 31 px, odd rows shifted half a step so the cells read as
triangles), each jittered by a repeatable hash of its position, reaching past every edge of the
banner so the mesh has no visible border. Every cell is split into two triangles. The output is
the same on every run:

  * facets: each triangle a shade darker (navy) or lighter (white) by a few percent, as if the
    surface were cut glass;
  * lines: every triangle's edges, stroked as one path so that no shared edge is drawn twice,
    with the mesh-line-white gradient of the SVG file;
  * knots: small dots on about a quarter of the points, with the mesh-knot-white gradient.

Run from anywhere: python3 resources/art/generators/header_banner.py
"""

import sys

sys.dont_write_bytecode = True  # keep the art folder free of byte-code caches

import math

from curves import arc_segments
from svg_part import num, point, replace_generated

WIDTH, HEIGHT = 718, 107
COLUMN_STEP = 58.0
ROW_STEP = 31.0
JITTER = 0.7          # of a step, spread evenly around the grid position
NAVY = "#071c4f"
WHITE = "#ffffff"
NAVY_FACET_STRENGTH = 0.16  # opacity per unit of shade below the middle
WHITE_FACET_STRENGTH = 0.06  # opacity per unit of shade above the middle
KNOT_THRESHOLD = 0.72  # a point gets a knot when its hash is at least this (about 28% do)
KNOT_RADIUS = 1.3
LINE_WIDTH = 0.7

MASK32 = 0xFFFFFFFF


def noise(column, row, salt):
    """A repeatable value in [0, 1) for a mesh position: an integer hash of the three numbers."""
    h = ((column * 0x9E3779B1) ^ (row * 0x85EBCA77) ^ (salt * 0xC2B2AE3D)) & MASK32
    h ^= h >> 16
    h = (h * 0x7FEB352D) & MASK32
    h ^= h >> 15
    h = (h * 0x846CA68B) & MASK32
    h ^= h >> 16
    return h / 4294967296.0


def mesh_points():
    columns = int(WIDTH / COLUMN_STEP) + 3
    rows = int(HEIGHT / ROW_STEP) + 3
    grid = []
    for row in range(rows):
        line = []
        for column in range(columns):
            jitter_x = (noise(column, row, 1) - 0.5) * JITTER * COLUMN_STEP
            jitter_y = (noise(column, row, 2) - 0.5) * JITTER * ROW_STEP
            shift = (row % 2) * COLUMN_STEP / 2.0
            line.append(((column - 1) * COLUMN_STEP + shift + jitter_x,
                         (row - 1) * ROW_STEP + jitter_y))
        grid.append(line)
    return grid


def triangles(grid):
    """(column, row, half, three corners) for each triangle; the diagonal that splits a cell
    alternates with the rows' shift."""
    for row in range(len(grid) - 1):
        for column in range(len(grid[row]) - 1):
            top_left, top_right = grid[row][column], grid[row][column + 1]
            bottom_left, bottom_right = grid[row + 1][column], grid[row + 1][column + 1]
            if row % 2 == 0:
                yield column, row, 0, (top_left, top_right, bottom_left)
                yield column, row, 1, (top_right, bottom_right, bottom_left)
            else:
                yield column, row, 0, (top_left, bottom_right, bottom_left)
                yield column, row, 1, (top_left, top_right, bottom_right)


def eight_bit(opacity):
    """The opacity as a whole number of 255ths. The renderer keeps a flat colour's opacity to
    8 bits, so a finer value would only be rounded; the facets' shades were tuned with the step at
    or below the computed value, which is the one written here."""
    steps = int(opacity * 65535.0 + 0.5) >> 8
    text = num(steps / 255.0, 4)
    assert round(float(text) * 255.0) == steps
    return text


def circle_data(cx, cy, r):
    """A circle starting at its right-hand point, as cubic curves."""
    parts = [f"M{point(cx + r, cy)}"]
    for c1, c2, end in arc_segments(cx, cy, r, r, 0.0, 2.0 * math.pi):
        parts.append(f"C{point(*c1)} {point(*c2)} {point(*end)}")
    return " ".join(parts) + " Z"


def triangle_data(corners):
    a, b, c = corners
    return f"M{point(*a)} L{point(*b)} L{point(*c)} Z"


def main():
    grid = mesh_points()
    lines = ['<g id="mesh-facets">']
    for column, row, half, corners in triangles(grid):
        shade = noise(column, row, 10 + half)
        if shade < 0.5:
            colour, opacity = NAVY, NAVY_FACET_STRENGTH * (0.5 - shade)
        else:
            colour, opacity = WHITE, WHITE_FACET_STRENGTH * (shade - 0.5)
        lines.append(f'  <path fill="{colour}" fill-opacity="{eight_bit(opacity)}" '
                     f'd="{triangle_data(corners)}"/>')
    lines.append("</g>")

    lines.append(f'<path id="mesh-lines" fill="none" stroke="url(#mesh-line-white)" '
                 f'stroke-width="{num(LINE_WIDTH)}" stroke-linejoin="round" d="')
    lines += [f"  {triangle_data(corners)}" for *_, corners in triangles(grid)]
    lines[-1] += '"/>'

    lines.append('<path id="mesh-knots" fill="url(#mesh-knot-white)" d="')
    for row, line in enumerate(grid):
        for column, (x, y) in enumerate(line):
            if noise(column, row, 20) >= KNOT_THRESHOLD:
                lines.append("  " + circle_data(x, y, KNOT_RADIUS))
    lines[-1] += '"/>'
    replace_generated("header-banner.svg", "header_banner.py", lines)


if __name__ == "__main__":
    main()
