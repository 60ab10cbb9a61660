#!/usr/bin/env python3
"""Writes the program icon's SVG files: a glossy green disc bearing three light-blue arrows
chasing one another round it, over three glossy blue memory modules that stick out on both
sides.

Usage: python3 program_icon.py [OUTPUT_FOLDER]   (default: the art folder above this script)

Every file is drawn on the same 256 x 256 grid; the smaller icons get their own file because
they are drawn differently (thicker outlines, fatter arrows, less detail). The arrows are the
reason for this script: their corners are points on circles at computed angles. The output is
deterministic, so rerunning it on unchanged parameters rewrites identical files.
"""

import sys

sys.dont_write_bytecode = True  # keep the art folder free of byte-code caches

import math

import svg_part
from svg_part import hex_colour

DESIGN = 256.0
CENTRE = DESIGN / 2.0

# The memory modules: their vertical edges fall on whole pixels at every size the icon has.
BAR_LEFT = 16.0
BAR_RIGHT = 240.0
BAR_HEIGHT = 32.0
BAR_TOPS = (64.0, 112.0, 160.0)

# Colours, red/green/blue from 0 to 1.
BAR_TOP = (0.56, 0.78, 1.00)
BAR_MID = (0.16, 0.46, 0.92)
BAR_BOTTOM = (0.07, 0.24, 0.66)
BAR_EDGE = (0.03, 0.11, 0.36)
CONTACT = (0.98, 0.80, 0.30)
DISC_DARK = (0.05, 0.40, 0.12)
DISC_RIM = (0.02, 0.27, 0.07)
ARROW_TOP = (0.86, 0.96, 1.00)
ARROW_EDGE = (0.02, 0.20, 0.36)
HALO = (0.0, 0.15, 0.05)


class Style:
    """How the icon is drawn for one pixel size; lengths are in grid units (1/256 of the icon)."""

    def __init__(self, size):
        self.size = size
        self.units_per_pixel = DESIGN / size
        self.detailed = size >= 48  # gloss strips, drop shadow, contacts
        self.arrow_halo = size >= 96  # a dark rim round the arrows, only where it stays crisp
        self.disc_radius = 86.0
        if size >= 48:
            self.arrow_ring, self.arrow_width = 52.0, 17.0
            self.arrow_head_half, self.arrow_head_length = 21.0, 26.0
        elif size >= 32:
            self.arrow_ring, self.arrow_width = 50.0, 22.0
            self.arrow_head_half, self.arrow_head_length = 24.0, 28.0
        else:
            # 16 px: a smaller disc so that the modules clearly stick out, and fat arrows.
            self.disc_radius = 82.0
            self.arrow_ring, self.arrow_width = 48.0, 30.0
            self.arrow_head_half, self.arrow_head_length = 34.0, 34.0
        # Outlines: 3 units on the big icon, never thinner than 0.7 of a pixel.
        self.outline = max(3.0, 0.7 * self.units_per_pixel)
        if self.detailed:
            self.bar_radius = 9.0
        else:
            self.bar_radius = min(8.0, 0.5 * self.units_per_pixel + 2.0)
        # At small sizes the disc is darker so that the light arrows stand out on it.
        self.disc_light = (0.62, 0.93, 0.42) if self.detailed else (0.38, 0.78, 0.28)
        self.disc_mid = (0.20, 0.70, 0.20) if self.detailed else (0.14, 0.58, 0.16)
        self.arrow_bottom = (0.50, 0.80, 1.00) if self.detailed else (0.66, 0.88, 1.00)
        self.arrow_gap = 16.0 if self.detailed else 22.0
        self.arrow_edge_opacity = 0.85 if self.detailed else 0.7
        self.arrow_edge_width = self.outline if self.detailed else 0.6 * self.outline


def num(value):
    return svg_part.num(value, places=4)


def point(radius, angle):
    return CENTRE + radius * math.cos(angle), CENTRE + radius * math.sin(angle)


def arrow_path(s, start, end):
    """One arrow travelling clockwise round the centre: a band along the ring from `start` to
    `end` (radians), then a head beyond `end` whose slightly curved tip lies on the ring."""
    r = s.arrow_ring
    half = s.arrow_width / 2.0
    tip = end + s.arrow_head_length / r
    outer = r + half
    inner = r - half
    large = 1 if end - start > math.pi else 0
    p = [
        "M %s %s" % tuple(map(num, point(outer, start))),
        "A %s %s 0 %d 1 %s %s" % (num(outer), num(outer), large, *map(num, point(outer, end))),
        "L %s %s" % tuple(map(num, point(r + s.arrow_head_half, end))),
        "L %s %s" % tuple(map(num, point(r, tip))),
        "L %s %s" % tuple(map(num, point(r - s.arrow_head_half, end))),
        "L %s %s" % tuple(map(num, point(inner, end))),
        "A %s %s 0 %d 0 %s %s" % (num(inner), num(inner), large, *map(num, point(inner, start))),
        "Z",
    ]
    return " ".join(p)


def circle_would_be_coarse(radius, pixels_per_unit):
    """True where a circle of `radius` grid units is so few pixels wide that the icon has always
    drawn it as two half-circle curves (within a tenth of a pixel) rather than four."""
    angle = math.pi
    error = 2.0 / 27.0 * math.sin(angle / 4.0) ** 6 / math.cos(angle / 4.0) ** 2
    return error < 0.1 / (radius * pixels_per_unit)


def half_circle_curves(cx, cy, r):
    """Path data of a circle as two cubic curves, each a half turn, from its rightmost point."""
    h = 4.0 / 3.0 * r  # handle length of a half turn: 4/3 tan(pi/4) r
    return ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z"
            % tuple(map(num, (cx + r, cy, cx + r, cy + h, cx - r, cy + h, cx - r, cy,
                              cx - r, cy - h, cx + r, cy - h, cx + r, cy))))


def modules(s):
    """The three memory modules: one drawn in <defs> at y = 0, used three times."""
    o = s.outline
    inset = o / 2.0
    width = BAR_RIGHT - BAR_LEFT
    out = []
    out.append('    <linearGradient id="module-body-paint" gradientUnits="userSpaceOnUse"'
               ' x1="0" y1="0" x2="0" y2="%s">' % num(BAR_HEIGHT))
    out.append('      <stop offset="0" stop-color="%s"/>' % hex_colour(BAR_TOP))
    out.append('      <stop offset="0.45" stop-color="%s"/>' % hex_colour(BAR_MID))
    out.append('      <stop offset="1" stop-color="%s"/>' % hex_colour(BAR_BOTTOM))
    out.append('    </linearGradient>')
    if s.detailed:
        out.append('    <linearGradient id="module-gloss-paint" gradientUnits="userSpaceOnUse"'
                   ' x1="0" y1="3" x2="0" y2="16">')
        out.append('      <stop offset="0" stop-color="#ffffff" stop-opacity="0.75"/>')
        out.append('      <stop offset="1" stop-color="#ffffff" stop-opacity="0.08"/>')
        out.append('    </linearGradient>')
    out.append('    <g id="module">')
    out.append('      <rect id="module-body" x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s"'
               ' fill="url(#module-body-paint)" stroke="%s" stroke-opacity="0.9"'
               ' stroke-width="%s"/>'
               % (num(BAR_LEFT + inset), num(inset), num(width - 2 * inset),
                  num(BAR_HEIGHT - 2 * inset), num(s.bar_radius), num(s.bar_radius),
                  hex_colour(BAR_EDGE), num(o)))
    if s.detailed:
        # A row of gold contacts along the bottom edge.
        out.append('      <g id="module-contacts" fill="%s" fill-opacity="0.95">'
                   % hex_colour(CONTACT))
        x = BAR_LEFT + 10.0
        while x + 5.0 <= BAR_RIGHT - 8.0:
            out.append('        <rect x="%s" y="%s" width="5" height="5"/>'
                       % (num(x), num(BAR_HEIGHT - 9.0)))
            x += 9.0
        out.append('      </g>')
        # A soft white strip over the upper half.
        out.append('      <rect id="module-gloss" x="%s" y="4" width="%s" height="11"'
                   ' rx="5.5" ry="5.5" fill="url(#module-gloss-paint)"/>'
                   % (num(BAR_LEFT + 6.0), num(width - 12.0)))
    else:
        # A highlight one pixel high keeps the modules glossy and apart at small sizes.
        px = s.units_per_pixel
        out.append('      <rect id="module-highlight" x="%s" y="%s" width="%s" height="%s"'
                   ' fill="#ffffff" fill-opacity="0.45"/>'
                   % (num(BAR_LEFT + px), num(px), num(width - 2 * px), num(px)))
    out.append('    </g>')
    return out


def disc_paints(s):
    R = s.disc_radius
    o = s.outline
    out = []
    if s.detailed:
        # The shadow fades from 0.45 black at R - 12 to nothing at R + 9 around its centre.
        r = R + 9.0
        out.append('    <radialGradient id="disc-shadow-paint" gradientUnits="userSpaceOnUse"'
                   ' cx="%s" cy="%s" r="%s">' % (num(CENTRE + 3.0), num(CENTRE + 7.0), num(r)))
        out.append('      <stop offset="%s" stop-color="#000000" stop-opacity="0.45"/>'
                   % num((R - 12.0) / r))
        out.append('      <stop offset="1" stop-color="#000000" stop-opacity="0"/>')
        out.append('    </radialGradient>')
    # Lit from the upper left: the light starts on a small circle there (fr) and spreads to a
    # circle a little larger than the disc.
    out.append('    <radialGradient id="disc-body-paint" gradientUnits="userSpaceOnUse"'
               ' fx="%s" fy="%s" fr="%s" cx="%s" cy="%s" r="%s">'
               % (num(CENTRE - 0.35 * R), num(CENTRE - 0.45 * R), num(0.05 * R),
                  num(CENTRE), num(CENTRE), num(1.05 * R)))
    out.append('      <stop offset="0" stop-color="%s"/>' % hex_colour(s.disc_light))
    out.append('      <stop offset="0.55" stop-color="%s"/>' % hex_colour(s.disc_mid))
    out.append('      <stop offset="1" stop-color="%s"/>' % hex_colour(DISC_DARK))
    out.append('    </radialGradient>')
    if s.detailed:
        out.append('    <linearGradient id="disc-gloss-paint" gradientUnits="userSpaceOnUse"'
                   ' x1="0" y1="%s" x2="0" y2="%s">'
                   % (num(CENTRE - 0.90 * R), num(CENTRE - 0.10 * R)))
        out.append('      <stop offset="0" stop-color="#ffffff" stop-opacity="0.7"/>')
        out.append('      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>')
        out.append('    </linearGradient>')
        # Reflected light along the bottom edge: clear inside a circle raised a little, rising
        # towards the rim.
        out.append('    <radialGradient id="disc-glow-paint" gradientUnits="userSpaceOnUse"'
                   ' fx="%s" fy="%s" fr="%s" cx="%s" cy="%s" r="%s">'
                   % (num(CENTRE), num(CENTRE - 0.2 * R), num(0.80 * R),
                      num(CENTRE), num(CENTRE), num(R - o)))
        out.append('      <stop offset="0" stop-color="%s" stop-opacity="0"/>'
                   % hex_colour(s.disc_light))
        out.append('      <stop offset="1" stop-color="%s" stop-opacity="0.35"/>'
                   % hex_colour(s.disc_light))
        out.append('    </radialGradient>')
    return out


def svg(s, description):
    R = s.disc_radius
    o = s.outline
    gap = s.arrow_gap / s.arrow_ring
    head = s.arrow_head_length / s.arrow_ring
    span = 2.0 * math.pi / 3.0 - gap - head
    arrows = []
    for i in range(3):
        start = -math.pi / 2.0 + 0.35 + i * 2.0 * math.pi / 3.0
        arrows.append(arrow_path(s, start, start + span))

    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Quillbright program icon%s: three arrows chasing one another round a green'
           % description,
           '     disc over three memory modules. Shown on the program\'s windows and installed as'
           ' its',
           '     desktop icon. Written by generators/program_icon.py, which computes the'
           ' arrows. -->',
           '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
           ' version="1.1"',
           '     width="256" height="256" viewBox="0 0 256 256">',
           '  <defs>']
    out += modules(s)
    out += disc_paints(s)
    out.append('    <linearGradient id="arrow-paint" gradientUnits="userSpaceOnUse"'
               ' x1="0" y1="%s" x2="0" y2="%s">'
               % (num(CENTRE - s.arrow_ring), num(CENTRE + s.arrow_ring)))
    out.append('      <stop offset="0" stop-color="%s"/>' % hex_colour(ARROW_TOP))
    out.append('      <stop offset="1" stop-color="%s"/>' % hex_colour(s.arrow_bottom))
    out.append('    </linearGradient>')
    out.append('    <g id="arrow-shapes">')
    for i, d in enumerate(arrows):
        out.append('      <path id="arrow-%d" d="%s"/>' % (i + 1, d))
    out.append('    </g>')
    out.append('  </defs>')

    out.append('  <g id="modules">')
    for i, top in enumerate(BAR_TOPS):
        out.append('    <use id="module-%d" xlink:href="#module" x="0" y="%s"/>'
                   % (i + 1, num(top)))
    out.append('  </g>')

    out.append('  <g id="disc">')
    if s.detailed:
        out.append('    <circle id="disc-shadow" cx="%s" cy="%s" r="%s"'
                   ' fill="url(#disc-shadow-paint)"/>'
                   % (num(CENTRE + 3.0), num(CENTRE + 7.0), num(R + 9.0)))
    paint = (' fill="url(#disc-body-paint)" stroke="%s" stroke-opacity="0.95" stroke-width="%s"'
             % (hex_colour(DISC_RIM), num(o)))
    if circle_would_be_coarse(R - o / 2.0, s.size / DESIGN):
        out.append('    <path id="disc-body"%s d="%s"/>'
                   % (paint, half_circle_curves(CENTRE, CENTRE, R - o / 2.0)))
    else:
        out.append('    <circle id="disc-body" cx="%s" cy="%s" r="%s"%s/>'
                   % (num(CENTRE), num(CENTRE), num(R - o / 2.0), paint))
    if s.detailed:
        out.append('    <ellipse id="disc-gloss" cx="%s" cy="%s" rx="%s" ry="%s"'
                   ' fill="url(#disc-gloss-paint)"/>'
                   % (num(CENTRE), num(CENTRE - 0.5 * R), num(0.74 * R), num(0.40 * R)))
        out.append('    <circle id="disc-glow" cx="%s" cy="%s" r="%s"'
                   ' fill="url(#disc-glow-paint)"/>'
                   % (num(CENTRE), num(CENTRE), num(R - o)))
    out.append('  </g>')

    out.append('  <g id="arrows" stroke-linejoin="round">')
    if s.arrow_halo:
        out.append('    <use id="arrow-halo" xlink:href="#arrow-shapes" fill="none" stroke="%s"'
                   ' stroke-opacity="0.35" stroke-width="%s"/>' % (hex_colour(HALO), num(o + 3.0)))
    out.append('    <use id="arrow-bodies" xlink:href="#arrow-shapes" fill="url(#arrow-paint)"'
               ' stroke="%s" stroke-opacity="%s" stroke-width="%s"/>'
               % (hex_colour(ARROW_EDGE), num(s.arrow_edge_opacity), num(s.arrow_edge_width)))
    out.append('  </g>')
    out.append('</svg>')
    return "\n".join(out) + "\n"


# File name, the pixel size whose drawing it holds, and what the comment says of it.
VARIANTS = (
    ("program-icon.svg", 256, ""),
    ("program-icon-64.svg", 64, " at 64 pixels"),
    ("program-icon-48.svg", 48, " at 48 pixels"),
    ("program-icon-32.svg", 32, " at 32 pixels"),
    ("program-icon-16.svg", 16, " at 16 pixels"),
)


def main():
    folder = svg_part.output_folder()
    for name, size, description in VARIANTS:
        svg_part.write_whole_file(folder, name, svg(Style(size), description))


if __name__ == "__main__":
    main()
