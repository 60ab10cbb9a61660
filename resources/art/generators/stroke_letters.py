"""The program's capital letters, drawn as pen strokes along centre lines, turned into SVG path
data so that lettering in the pictures needs no font.

Each glyph is outlined on a grid whose cap line is y = 0 and baseline y = 10; x runs from 0 to the
glyph's advance width. Outline commands:

    M x y / L x y          move / line
    C x1 y1 x2 y2 x y      cubic Bezier curve
    A cx cy rx ry a0 a1    elliptical arc, angle (degrees) increasing: clockwise on screen
    N cx cy rx ry a0 a1    the same with the angle decreasing
    O cx cy rx ry          a whole ellipse
    Z                      close the outline

The text is meant to be stroked with round caps and joins, `weight` pixels wide.
"""

import math
from dataclasses import dataclass

from curves import arc_point, arc_segments
from svg_part import point

GRID_CAP_HEIGHT = 10.0

# character: (advance width on the grid, outline)
GLYPHS = {
    " ": (3.0, ""),
    "!": (0.0, "M0 0 L0 6.6 M0 9.9 L0 10"),
    "A": (7.0, "M0 10 L3.5 0 L7 10 M1.2 6.6 L5.8 6.6"),
    "B": (6.2, "M0 10 L0 0 L3.1 0 A3.1 2.5 2.5 2.5 -90 90 L0 5 "
               "M3.1 5 L3.5 5 A3.5 7.5 2.7 2.5 -90 90 L0 10"),
    "D": (6.4, "M0 0 L0 10 L2.4 10 N2.4 5 4 5 90 -90 Z"),
    "E": (5.4, "M5.4 0 L0 0 L0 10 L5.4 10 M0 5 L4.6 5"),
    "F": (5.2, "M5.2 0 L0 0 L0 10 M0 5 L4.4 5"),
    "G": (7.4, "N3.7 5 3.7 5 -40 -360 L4.1 5"),
    "H": (6.4, "M0 0 L0 10 M6.4 0 L6.4 10 M0 5 L6.4 5"),
    "I": (0.0, "M0 0 L0 10"),
    "K": (6.0, "M0 0 L0 10 M6 0 L0 6.4 M2.2 4.05 L6 10"),
    "L": (5.0, "M0 0 L0 10 L5 10"),
    "M": (8.0, "M0 10 L0 0 L4 7.6 L8 0 L8 10"),
    "O": (8.0, "O4 5 4 5"),
    "Q": (8.0, "O4 5 4 5 M4.9 7.1 L8 10.4"),
    "R": (6.2, "M0 10 L0 0 L3.3 0 A3.3 2.6 2.6 2.6 -90 90 L0 5.2 M3.1 5.2 L6.2 10"),
    "S": (5.8, "M5.5 1.5 C4.9 0.5 4 0 2.9 0 C1.4 0 0.3 0.9 0.3 2.5 C0.3 4.1 1.6 4.6 2.9 5 "
               "C4.4 5.4 5.6 5.9 5.6 7.5 C5.6 9.1 4.4 10 2.9 10 C1.6 10 0.6 9.5 0 8.5"),
    "T": (6.4, "M0 0 L6.4 0 M3.2 0 L3.2 10"),
    "U": (6.4, "M0 0 L0 6.8 N3.2 6.8 3.2 3.2 180 0 L6.4 0"),
    "Y": (6.6, "M0 0 L3.3 5.2 L6.6 0 M3.3 5.2 L3.3 10"),
}

COMMAND_ARITY = {"M": 2, "L": 2, "C": 6, "A": 6, "N": 6, "O": 4, "Z": 0}


@dataclass
class Lettering:
    cap_height: float        # pixels between the centre lines of a capital's top and foot
    weight: float            # pen width in pixels
    tracking: float          # clear space between the ink of neighbouring letters
    width_scale: float = 1.0  # narrows (< 1) or widens the letters without thinning the pen

    @property
    def y_scale(self):
        return self.cap_height / GRID_CAP_HEIGHT

    @property
    def x_scale(self):
        return self.y_scale * self.width_scale


def glyph(character):
    if character not in GLYPHS:
        raise ValueError(f"no stroke letter for {character!r}")
    return GLYPHS[character]


def text_width(text, lettering):
    """Width of the text's ink, from the left edge of the first stroke to the right of the last."""
    if not text:
        return 0.0
    width = lettering.tracking * (len(text) - 1)
    for character in text:
        width += glyph(character)[0] * lettering.x_scale + lettering.weight
    return width


def _commands(outline):
    tokens = outline.split()
    i = 0
    while i < len(tokens):
        command, first = tokens[i][0], tokens[i][1:]
        if command not in COMMAND_ARITY:
            raise ValueError(f"unknown outline command {command!r} in {outline!r}")
        numbers = ([float(first)] if first else [])
        i += 1
        while len(numbers) < COMMAND_ARITY[command]:
            numbers.append(float(tokens[i]))
            i += 1
        yield command, numbers


class _PathWriter:
    """Builds SVG path data in picture pixels, keeping track of the current point."""

    def __init__(self, places):
        self.parts = []
        self.current = None
        self.start = None
        self.places = places

    def move(self, x, y):
        self.parts.append("M" + point(x, y, self.places))
        self.current = self.start = (x, y)

    def line(self, x, y):
        self.parts.append("L" + point(x, y, self.places))
        self.current = (x, y)

    def curve(self, x1, y1, x2, y2, x, y):
        p = self.places
        self.parts.append(f"C{point(x1, y1, p)} {point(x2, y2, p)} {point(x, y, p)}")
        self.current = (x, y)

    def close(self):
        self.parts.append("Z")
        self.current = self.start

    def arc(self, cx, cy, rx, ry, from_degrees, to_degrees, increasing):
        """An elliptical arc, joined to the current point by a line as a pen would join it."""
        start = math.radians(from_degrees)
        first = arc_point(cx, cy, rx, ry, start)
        if self.current is None:
            self.move(*first)
        elif math.dist(self.current, first) > 1e-9:
            self.line(*first)
        for control_1, control_2, end in arc_segments(cx, cy, rx, ry, start,
                                                      math.radians(to_degrees), increasing):
            self.curve(*control_1, *control_2, *end)

    def text(self):
        return " ".join(self.parts)


def text_path_data(text, left, baseline, lettering, places=3):
    """SVG path data for the text's centre lines: `left` is where the ink starts, `baseline` the y
    of the letters' foot centre lines. Each letter starts new sub-paths, so no line joins two
    letters."""
    writer = _PathWriter(places)
    pen_x = left + lettering.weight / 2.0
    xs, ys = lettering.x_scale, lettering.y_scale
    for character in text:
        advance, outline = glyph(character)
        writer.current = None  # each letter starts a fresh sub-path

        def X(grid_x, pen_x=pen_x):
            return pen_x + grid_x * xs

        def Y(grid_y):
            return baseline + (grid_y - GRID_CAP_HEIGHT) * ys

        for command, v in _commands(outline):
            if command == "M":
                writer.move(X(v[0]), Y(v[1]))
            elif command == "L":
                writer.line(X(v[0]), Y(v[1]))
            elif command == "C":
                writer.curve(X(v[0]), Y(v[1]), X(v[2]), Y(v[3]), X(v[4]), Y(v[5]))
            elif command in "AN":
                writer.arc(X(v[0]), Y(v[1]), v[2] * xs, v[3] * ys, v[4], v[5], command == "A")
            elif command == "O":
                writer.current = None
                writer.arc(X(v[0]), Y(v[1]), v[2] * xs, v[3] * ys, 0.0, 360.0, True)
                writer.close()
            elif command == "Z":
                writer.close()
        pen_x += advance * xs + lettering.weight + lettering.tracking
    return writer.text()
