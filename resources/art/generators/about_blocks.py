#!/usr/bin/env python3
"""Writes the About box picture's SVG files and its two palettes.

The picture: three glossy toy blocks seen slightly from above, a red one bearing Q standing on
a green one bearing L and a blue one bearing B.

Usage: python3 about_blocks.py [OUTPUT_FOLDER]   (default: the art folder above this script)

Files written:
  about-blocks.svg      the large drawing (256 pixels; its measures scale with the size)
  about-blocks-48.svg   48 pixels: its own whole-pixel measures, thinner letters
  about-blocks-32.svg   32 pixels: no gloss, no shadows
  about-blocks-24.svg   24 pixels: letters drawn pixel by pixel
  about-blocks-16.svg   16 pixels: smaller pixel letters, the lower blocks share an edge
  about-blocks-16-colours.gpl, about-blocks-256-colours.gpl
                        the palettes of the 4-bit and 8-bit images, in their order

The block faces are polygons with rounded corners and the letters are centre lines of our own,
both computed here; every size places the blocks on whole pixels. The output is deterministic.
"""

import sys

sys.dont_write_bytecode = True  # keep the art folder free of byte-code caches

import math

import svg_part
from svg_part import hex_colour

# From the darkest to the lightest: edges, side face, front face, top face (channels 0 to 1).
RED = dict(name="red", edge=(0.40, 0.02, 0.03), shade=(0.68, 0.06, 0.06),
           base=(0.90, 0.16, 0.13), light=(1.00, 0.52, 0.44))
GREEN = dict(name="green", edge=(0.02, 0.28, 0.06), shade=(0.07, 0.50, 0.12),
             base=(0.20, 0.72, 0.20), light=(0.62, 0.93, 0.46))
BLUE = dict(name="blue", edge=(0.03, 0.09, 0.40), shade=(0.07, 0.24, 0.68),
            base=(0.16, 0.45, 0.92), light=(0.54, 0.76, 1.00))
BLOCKS = (RED, GREEN, BLUE)
WHITE = (1.0, 1.0, 1.0)
LETTER_COLOUR = WHITE


def mix(a, b, t):
    """The colour t of the way from a to b."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def num(value):
    return svg_part.num(value, places=4)


class Layout:
    """Pixel measures at one size. A block is a cube: a square front face `side` wide, its top
    and right faces receding `depth` up and to the right."""

    def __init__(self, size):
        self.size = size
        if size >= 128:
            k = size / 256.0
            values = (100 * k, 26 * k, 6 * k, 4 * k, 12 * k, 58 * k, 13 * k, False, True)
        elif size >= 48:
            values = (19, 5, 1, 1, 2.5, 11, 2.6, False, True)
        elif size >= 32:
            values = (13, 4, 1, 1, 1.5, 8, 1.8, False, False)
        elif size >= 24:
            values = (10, 3, 0, 1, 1.0, 0, 0, True, False)
        else:
            values = (7, 2, -1, 1, 0.8, 0, 0, True, False)
        (self.side, self.depth, self.gap, self.outline, self.radius, self.letter_height,
         self.letter_stroke, self.pixel_letters, self.detailed) = values
        # gap: between the two lower blocks (-outline: they share their edge).
        # detailed: a gloss band, a shadow on the floor and under the letters.


# Rounded polygons -------------------------------------------------------------------------

def rounded_polygon(corners, radius):
    """Path data round a convex polygon, each corner rounded by a circular arc of `radius`
    (drawn as a cubic Bezier), made smaller where an edge is too short for it."""
    if radius <= 0:
        return "M " + " L ".join("%s %s" % (num(x), num(y)) for x, y in corners) + " Z"
    n = len(corners)
    parts = []
    for i in range(n):
        cx, cy = corners[i]
        px, py = corners[(i + n - 1) % n]
        qx, qy = corners[(i + 1) % n]
        ux, uy = px - cx, py - cy
        vx, vy = qx - cx, qy - cy
        previous_length = math.hypot(ux, uy)
        next_length = math.hypot(vx, vy)
        ux, uy = ux / previous_length, uy / previous_length
        vx, vy = vx / next_length, vy / next_length
        inner_angle = math.acos(max(-1.0, min(1.0, ux * vx + uy * vy)))
        # At most half an edge, so that neighbouring arcs never overlap.
        tangent = min(radius / math.tan(inner_angle / 2.0), previous_length / 2.0,
                      next_length / 2.0)
        arc_radius = tangent * math.tan(inner_angle / 2.0)
        turn = math.pi - inner_angle
        handle = 4.0 / 3.0 * math.tan(turn / 4.0) * arc_radius
        sx, sy = cx + ux * tangent, cy + uy * tangent
        ex, ey = cx + vx * tangent, cy + vy * tangent
        parts.append("%s %s %s" % ("M" if i == 0 else "L", num(sx), num(sy)))
        parts.append("C %s %s %s %s %s %s" % (num(sx - ux * handle), num(sy - uy * handle),
                                              num(ex - vx * handle), num(ey - vy * handle),
                                              num(ex), num(ey)))
    return " ".join(parts) + " Z"


# Letters ----------------------------------------------------------------------------------

LETTER_WIDTHS = {"Q": 0.80, "L": 0.52, "B": 0.60}  # of the centre lines, in letter heights


def arc_segments(cx, cy, rx, ry, start, end):
    """Path data (curves only) along the ellipse round (cx, cy) from angle `start` to `end`
    (radians, clockwise on screen), as the letters have always been drawn: as few cubic curves
    as keep within a tenth of a pixel of the ellipse (at the smaller sizes a whole half turn
    is one curve, which makes the bowls a little squarer)."""
    def max_angle(tolerance):
        i = 1
        while True:
            angle = math.pi / i
            error = 2.0 / 27.0 * math.sin(angle / 4.0) ** 6 / math.cos(angle / 4.0) ** 2
            if error < tolerance or i >= 1000:
                return angle
            i += 1

    if end - start > math.pi:
        middle = start + (end - start) / 2.0
        return arc_segments(cx, cy, rx, ry, start, middle) + " " + arc_segments(
            cx, cy, rx, ry, middle, end)
    count = math.ceil((end - start) / max_angle(0.1 / max(rx, ry)))
    step = (end - start) / count
    parts = []
    for i in range(count):
        a = start + i * step
        b = end if i == count - 1 else a + step
        h = 4.0 / 3.0 * math.tan((b - a) / 4.0)
        parts.append("C %s %s %s %s %s %s" % (
            num(cx + rx * (math.cos(a) - h * math.sin(a))),
            num(cy + ry * (math.sin(a) + h * math.cos(a))),
            num(cx + rx * (math.cos(b) + h * math.sin(b))),
            num(cy + ry * (math.sin(b) - h * math.cos(b))),
            num(cx + rx * math.cos(b)), num(cy + ry * math.sin(b))))
    return " ".join(parts)


def letter_path(letter, centre_x, top, height):
    """Centre lines of a capital, `height` pixels tall from `top`, centred on `centre_x`;
    stroke them with round caps and joins."""
    w = LETTER_WIDTHS[letter] * height
    left = centre_x - w / 2.0

    def at(x, y):  # pixels from the letter's top left
        return "%s %s" % (num(left + x), num(top + y))

    if letter == "Q":
        # The bowl, starting at its right, then the tail across its lower right.
        rx, ry = w / 2.0, height / 2.0
        return ("M %s %s Z M %s L %s"
                % (at(2 * rx, ry), arc_segments(left + rx, top + ry, rx, ry, 0.0, 2.0 * math.pi),
                   at(0.58 * w, 0.70 * height), at(1.02 * w, 1.06 * height)))
    if letter == "L":
        return "M %s L %s L %s" % (at(0, 0), at(0, height), at(w, height))
    # B: from the stem's foot over both bowls, then the bar at the waist.
    waist = 0.47 * height
    upper_radius = waist / 2.0
    lower_radius = (height - waist) / 2.0
    upper_turn = w - 0.04 * height - upper_radius
    lower_turn = w - lower_radius
    upper_bowl = arc_segments(left + upper_turn, top + upper_radius, upper_radius, upper_radius,
                              -math.pi / 2.0, math.pi / 2.0)
    lower_bowl = arc_segments(left + lower_turn, top + waist + lower_radius, lower_radius,
                              lower_radius, -math.pi / 2.0, math.pi / 2.0)
    return ("M %s L %s L %s %s L %s %s Z M %s L %s"
            % (at(0, height), at(0, 0), at(upper_turn, 0), upper_bowl, at(lower_turn, waist),
               lower_bowl, at(0, waist), at(upper_turn, waist)))


# '#' marks a pixel of a letter.
PIXEL_LETTERS_5 = {
    "Q": (".#.", "#.#", "#.#", "##.", ".##"),
    "L": ("#..", "#..", "#..", "#..", "###"),
    "B": ("##.", "#.#", "##.", "#.#", "##."),
}
PIXEL_LETTERS_6 = {
    "Q": (".###.", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"),
    "L": ("#...", "#...", "#...", "#...", "#...", "####"),
    "B": ("###.", "#..#", "###.", "#..#", "#..#", "###."),
}


def pixel_letter(letter, left, top, inner_size):
    """Whole-pixel squares of a letter centred in the inner_size square at (left, top): six
    pixels tall where that leaves a pixel free above and below, else five."""
    glyph = (PIXEL_LETTERS_6 if inner_size >= 8 else PIXEL_LETTERS_5)[letter]
    x0 = left + (inner_size - len(glyph[0])) // 2
    y0 = top + (inner_size - len(glyph)) // 2
    return [(x0 + column, y0 + row) for row, line in enumerate(glyph)
            for column, mark in enumerate(line) if mark == "#"]


# The drawing ------------------------------------------------------------------------------

def block(l, x, y, colours, letter, indent="  "):
    """One block whose front face has its top left corner at (x, y)."""
    a, d, o = l.side, l.depth, l.outline
    face_radius = max(0.0, l.radius - o)
    name = colours["name"]
    out = []
    i = indent
    out.append(i + '<g id="%s-block">' % name)
    # The whole block in its edge colour; the faces then leave its edges showing.
    out.append(i + '  <path id="%s-edges" fill="%s" d="%s"/>'
               % (name, hex_colour(colours["edge"]),
                  rounded_polygon([(x, y + a), (x + a, y + a), (x + a + d, y + a - d),
                                   (x + a + d, y - d), (x + d, y - d), (x, y)],
                                  max(0.0, l.radius))))
    out.append(i + '  <path id="%s-side" fill="url(#%s-side-paint)" d="%s"/>'
               % (name, name,
                  rounded_polygon([(x + a, y), (x + a + d - o, y - d + o),
                                   (x + a + d - o, y + a - d), (x + a, y + a - o)],
                                  face_radius)))
    out.append(i + '  <path id="%s-top" fill="url(#%s-top-paint)" d="%s"/>'
               % (name, name,
                  rounded_polygon([(x + o, y), (x + a - o, y), (x + a + d - 2 * o, y - d + o),
                                   (x + d, y - d + o)], face_radius)))
    out.append(i + '  <path id="%s-front" fill="url(#%s-front-paint)" d="%s"/>'
               % (name, name,
                  rounded_polygon([(x + o, y + o), (x + a - o, y + o), (x + a - o, y + a - o),
                                   (x + o, y + a - o)], face_radius)))
    if l.detailed:
        inset = o + a * 0.06
        height = (a - 2 * o) * 0.42
        r = l.radius * 0.7
        out.append(i + '  <rect id="%s-gloss" x="%s" y="%s" width="%s" height="%s" rx="%s"'
                   ' ry="%s" fill="url(#%s-gloss-paint)"/>'
                   % (name, num(x + inset), num(y + inset), num(a - 2 * inset), num(height),
                      num(r), num(r), name))
    if l.pixel_letters:
        inside = int(o)
        squares = pixel_letter(letter, int(x) + inside, int(y) + inside, int(a) - 2 * inside)
        out.append(i + '  <g id="%s-letter" fill="%s">' % (name, hex_colour(LETTER_COLOUR)))
        for sx, sy in squares:
            out.append(i + '    <rect x="%d" y="%d" width="1" height="1"/>' % (sx, sy))
        out.append(i + '  </g>')
    else:
        centre_x = x + a / 2.0
        top = y + (a - l.letter_height) / 2.0 + l.letter_stroke / 2.0
        height = l.letter_height - l.letter_stroke
        out.append(i + '  <g id="%s-letter" fill="none" stroke-width="%s" stroke-linecap="round"'
                   ' stroke-linejoin="round">' % (name, num(l.letter_stroke)))
        if l.detailed:
            drop = l.letter_stroke * 0.3
            out.append(i + '    <path id="%s-letter-shadow" stroke="%s" stroke-opacity="0.55"'
                       ' d="%s"/>' % (name, hex_colour(colours["edge"]),
                                      letter_path(letter, centre_x + drop, top + drop, height)))
        out.append(i + '    <path id="%s-letter-%s" stroke="%s" d="%s"/>'
                   % (name, letter, hex_colour(LETTER_COLOUR),
                      letter_path(letter, centre_x, top, height)))
        out.append(i + '  </g>')
    out.append(i + '</g>')
    return out


def block_paints(l, x, y, colours):
    a, d, o = l.side, l.depth, l.outline
    name = colours["name"]

    def linear(what, x1, y1, x2, y2, stops):
        lines = ['    <linearGradient id="%s-%s-paint" gradientUnits="userSpaceOnUse"'
                 ' x1="%s" y1="%s" x2="%s" y2="%s">'
                 % (name, what, num(x1), num(y1), num(x2), num(y2))]
        for offset, colour, opacity in stops:
            lines.append('      <stop offset="%s" stop-color="%s"%s/>'
                         % (num(offset), hex_colour(colour),
                            "" if opacity is None else ' stop-opacity="%s"' % num(opacity)))
        lines.append('    </linearGradient>')
        return lines

    c = colours
    out = []
    out += linear("side", x + a, 0, x + a + d, 0,
                  [(0, c["shade"], None), (1, mix(c["shade"], c["edge"], 0.4), None)])
    out += linear("top", 0, y - d, 0, y,
                  [(0, c["light"], None), (1, mix(c["light"], c["base"], 0.45), None)])
    out += linear("front", 0, y, 0, y + a,
                  [(0, mix(c["base"], c["light"], 0.15), None), (1, c["shade"], None)])
    if l.detailed:
        inset = o + a * 0.06
        height = (a - 2 * o) * 0.42
        out += linear("gloss", 0, y + inset, 0, y + inset + height,
                      [(0, WHITE, 0.62), (1, WHITE, 0.06)])
    return out


def svg(size, description):
    l = Layout(size)
    width = 2 * l.side + l.gap + l.depth
    height = 2 * l.side - l.outline + l.depth
    left = math.floor((size - width) / 2.0)
    bottom = math.floor((size - height) / 2.0) + height
    lower_top = bottom - l.side
    # The upper block stands on the lower two, centred, sharing their front top edge.
    upper_left = left + (l.side + l.gap) / 2.0
    upper_top = lower_top - l.side + l.outline
    # Drawn from back to front.
    placed = ((left, lower_top, GREEN, "L"),
              (left + l.side + l.gap, lower_top, BLUE, "B"),
              (upper_left, upper_top, RED, "Q"))

    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Quillbright About box picture%s: three glossy toy blocks, a red Q standing on a'
           % description,
           '     green L and a blue B. Shown beside the program\'s name in the About box. Written'
           ' by',
           '     generators/about_blocks.py, which computes the rounded faces and the letters.'
           ' -->',
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d"'
           ' viewBox="0 0 %d %d">' % (size, size, size, size),
           '  <defs>']
    if l.detailed:
        out.append('    <radialGradient id="floor-shadow-paint">')
        out.append('      <stop offset="0" stop-color="#000000" stop-opacity="0.38"/>')
        out.append('      <stop offset="1" stop-color="#000000" stop-opacity="0"/>')
        out.append('    </radialGradient>')
    for x, y, colours, _ in placed:
        out += block_paints(l, x, y, colours)
    out.append('  </defs>')
    if l.detailed:
        out.append('  <ellipse id="floor-shadow" cx="%s" cy="%s" rx="%s" ry="%s"'
                   ' fill="url(#floor-shadow-paint)"/>'
                   % (num(left + width / 2.0), num(bottom - l.depth / 2.0),
                      num(width * 1.08 / 2.0), num(l.depth * 1.1)))
    for x, y, colours, letter in placed:
        out += block(l, x, y, colours, letter)
    out.append('</svg>')
    return "\n".join(out) + "\n"


# Palettes ---------------------------------------------------------------------------------

def channel(value):
    """0..1 to 0..255, halves rounded up."""
    scaled = value * 255.0
    whole = int(scaled)
    return whole + 1 if scaled - whole >= 0.5 else whole


def colour_bytes(rgb):
    return tuple(channel(c) for c in rgb)


SHADE_NAMES = ("edge", "side", "front", "top")


def sixteen_colours():
    palette = [((0, 0, 0), "black"), ((255, 255, 255), "white"),
               ((64, 64, 64), "dark grey"), ((192, 192, 192), "light grey")]
    for b in BLOCKS:
        for key, label in zip(("edge", "shade", "base", "light"), SHADE_NAMES):
            palette.append((colour_bytes(b[key]), "%s %s" % (b["name"], label)))
    return palette


def two_hundred_fifty_six_colours():
    palette = []
    for r in range(6):
        for g in range(6):
            for b in range(6):
                palette.append(((51 * r, 51 * g, 51 * b), "cube %d %d %d" % (r, g, b)))
    # Greys between the cube's own six.
    for i in range(16):
        v = 8 + 16 * i
        palette.append(((v, v, v), "grey %d" % v))
    # Each block's shades from its edges to a tint of its top, for the faces' gradients.
    for b in BLOCKS:
        steps = (b["edge"], b["shade"], b["base"], b["light"], WHITE)
        for i in range(8):
            position = i / 2.0
            start = int(position)
            palette.append((colour_bytes(mix(steps[start], steps[start + 1], position - start)),
                            "%s ramp %d" % (b["name"], i)))
    return palette


def gpl(name, columns, comments, palette):
    lines = ["GIMP Palette", "Name: %s" % name, "Columns: %d" % columns]
    lines += ["# " + c if c else "#" for c in comments]
    lines += ["%d %d %d\t%s" % (r, g, b, label) for (r, g, b), label in palette]
    return "\n".join(lines) + "\n"


SIXTEEN_COMMENTS = (
    "The 16 colours of the About box picture's 4-bit images, in their order.",
    "Entry 0 is black: transparent pixels carry it under their mask.",
    "Then white, two greys, and each block's edge, side, front and top colours.",
    "Written by generators/about_blocks.py from the blocks' colours.",
)
TWO_FIFTY_SIX_COMMENTS = (
    "The 256 colours of the About box picture's 8-bit images, in their order.",
    "Entry 0 is black: transparent pixels carry it under their mask.",
    "A 6 x 6 x 6 colour cube (steps of 51, red slowest), sixteen greys 8, 24 ... 248,",
    "then eight shades for each block: ramp 0 edge, 2 side, 4 front, 6 top, odd entries",
    "halfway between their neighbours, ramp 7 halfway from the top to white.",
    "Written by generators/about_blocks.py from the blocks' colours.",
)

# File name, the pixel size whose drawing it holds, and what the comment says of it.
VARIANTS = (
    ("about-blocks.svg", 256, ""),
    ("about-blocks-48.svg", 48, " at 48 pixels"),
    ("about-blocks-32.svg", 32, " at 32 pixels"),
    ("about-blocks-24.svg", 24, " at 24 pixels"),
    ("about-blocks-16.svg", 16, " at 16 pixels"),
)


def main():
    folder = svg_part.output_folder()

    def write(name, text):
        svg_part.write_whole_file(folder, name, text)

    for name, size, description in VARIANTS:
        write(name, svg(size, description))
    write("about-blocks-16-colours.gpl",
          gpl("Quillbright About picture, 16 colours", 4, SIXTEEN_COMMENTS, sixteen_colours()))
    write("about-blocks-256-colours.gpl",
          gpl("Quillbright About picture, 256 colours", 16, TWO_FIFTY_SIX_COMMENTS,
              two_hundred_fifty_six_colours()))


if __name__ == "__main__":
    main()
