#!/usr/bin/env python3
"""Writes badge.svg's drawing: the interlaced knot emblem and the two-line wordmark.

The knot is the curve (sin t + 2 sin 2t, cos t - 2 cos 2t) for t in [0, 2 pi): three lobes, one
pointing up, reaching 3 units from the centre; -sin 3t is its height above the page, which
decides which ribbon lies on top where the curve crosses itself. The crossings are found by
intersecting the chords of a 720-point sampling, and the ribbon is written as polylines of that
same sampling.

Run from anywhere: python3 resources/art/generators/badge.py
"""

import sys

sys.dont_write_bytecode = True  # keep the art folder free of byte-code caches

import math

from stroke_letters import Lettering, text_path_data, text_width
from svg_part import num, polyline_data, replace_generated

WIDTH, HEIGHT = 109, 27

# The emblem fills the badge's height, half a pixel clear of the edges.
EMBLEM_RADIUS = HEIGHT / 2.0 - 0.5
EMBLEM_CENTRE = (EMBLEM_RADIUS + 0.5, HEIGHT / 2.0)
EMBLEM_RIGHT = 2.0 * EMBLEM_RADIUS + 0.5

# One colour per stretch, in the order of their first under-pass along the curve.
STRETCHES = [("amber", "#ffb703"), ("pink", "#ff5d8f"), ("lime", "#a6e22e")]
RIBBON_WIDTH = 2.5
GAP_WIDTH = 1.3     # clear ground either side of a ribbon where it passes over
SAMPLES = 720
KNOT_REACH = 3.0
CROSSING_REACH = 0.45  # parameter span redrawn either side of a crossing; it leaves the box

NAME = "QUILLBRIGHT"
TAGLINE = "MEMORY LAB"
# Whole-pixel baselines and cap heights keep the horizontal strokes sharp.
NAME_LETTERING = Lettering(cap_height=8.0, weight=2.0, tracking=0.8, width_scale=0.84)
NAME_BASELINE = 12.0
TAGLINE_CAP_HEIGHT = 6.0
TAGLINE_WEIGHT = 1.0
TAGLINE_BASELINE = 22.5
TAGLINE_OPACITY = 0.72
TWO_PI = 2.0 * math.pi


def knot_at(t):
    return (math.sin(t) + 2.0 * math.sin(2.0 * t),
            math.cos(t) - 2.0 * math.cos(2.0 * t),
            -math.sin(3.0 * t))


def sample_t(i):
    return TWO_PI * i / SAMPLES


def find_crossings():
    """(over_t, under_t, x, y) for each place the curve crosses itself, in knot units."""
    crossings = []
    for i in range(SAMPLES):
        a0, a1 = knot_at(sample_t(i)), knot_at(sample_t(i + 1))
        for j in range(i + 2, SAMPLES):
            if i == 0 and j == SAMPLES - 1:
                continue  # neighbours across the start of the loop
            b0, b1 = knot_at(sample_t(j)), knot_at(sample_t(j + 1))
            dax, day = a1[0] - a0[0], a1[1] - a0[1]
            dbx, dby = b1[0] - b0[0], b1[1] - b0[1]
            denominator = dax * dby - day * dbx
            if denominator == 0.0:
                continue
            s = ((b0[0] - a0[0]) * dby - (b0[1] - a0[1]) * dbx) / denominator
            u = ((b0[0] - a0[0]) * day - (b0[1] - a0[1]) * dax) / denominator
            if not (0.0 <= s < 1.0 and 0.0 <= u < 1.0):
                continue
            ta, tb = sample_t(i + s), sample_t(j + u)
            a_on_top = knot_at(ta)[2] > knot_at(tb)[2]
            crossings.append((ta if a_on_top else tb, tb if a_on_top else ta,
                              a0[0] + s * dax, a0[1] + s * day))
    if len(crossings) != len(STRETCHES):
        raise SystemExit(f"the knot should cross itself once per colour, not {len(crossings)} times")
    return sorted(crossings, key=lambda c: c[1])


class Emblem:
    def __init__(self):
        self.cx, self.cy = EMBLEM_CENTRE
        self.scale = (EMBLEM_RADIUS - RIBBON_WIDTH / 2.0) / KNOT_REACH
        self.crossings = find_crossings()
        self.starts = [c[1] for c in self.crossings]

    def to_picture(self, x, y):
        return self.cx + self.scale * x, self.cy + self.scale * y

    def stretch_points(self, start, end):
        """The curve from parameter `start` to `end` (which may pass 2 pi), sampled as finely as
        the whole loop is."""
        steps = max(2, int((end - start) / TWO_PI * SAMPLES))
        return [self.to_picture(*knot_at(start + (end - start) * step / steps)[:2])
                for step in range(steps + 1)]

    def stretch_end(self, k):
        following = self.starts[(k + 1) % len(self.starts)]
        return following if following > self.starts[k] else following + TWO_PI

    def stretch_containing(self, t):
        for k, start in enumerate(self.starts):
            if (t + TWO_PI if t < start else t) < self.stretch_end(k):
                return k
        raise SystemExit("a point of the knot outside every stretch")

    def box(self, crossing):
        """Whole pixels round a crossing: a pixel-aligned clip has no soft edge, so what is drawn
        inside it meets what lies outside without a seam. (left, top, right, bottom)"""
        x, y = self.to_picture(crossing[2], crossing[3])
        half = RIBBON_WIDTH + GAP_WIDTH
        return (math.floor(x - half), math.floor(y - half),
                math.ceil(x + half), math.ceil(y + half))


def rect_data(box):
    left, top, right, bottom = box
    return f"M{left} {top}H{right}V{bottom}H{left}Z"


def emblem_lines():
    emblem = Emblem()
    boxes = [emblem.box(c) for c in emblem.crossings]
    for i, a in enumerate(boxes):
        for b in boxes[i + 1:]:
            if a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]:
                raise SystemExit("the crossings' boxes overlap; each must be drawn alone")

    lines = ["<defs>",
             "  <!-- The ribbon shows everywhere but in the crossings' boxes. -->",
             '  <clipPath id="outside-crossings">',
             f'    <path clip-rule="evenodd" d="{rect_data((0, 0, WIDTH, HEIGHT))} '
             + " ".join(rect_data(b) for b in boxes) + '"/>',
             "  </clipPath>"]
    for k, (crossing, box) in enumerate(zip(emblem.crossings, boxes), start=1):
        over_t = crossing[0]
        gap = polyline_data(emblem.stretch_points(over_t - CROSSING_REACH,
                                                  over_t + CROSSING_REACH))
        left, top, right, bottom = box
        size = f'x="{left}" y="{top}" width="{right - left}" height="{bottom - top}"'
        lines += [f'  <clipPath id="crossing-{k}-box">',
                  f"    <rect {size}/>",
                  "  </clipPath>",
                  f"  <!-- Clear ground {num(GAP_WIDTH)} px either side of the ribbon on top. -->",
                  f'  <mask id="crossing-{k}-gap" maskUnits="userSpaceOnUse" {size}>',
                  f'    <rect {size} fill="#ffffff"/>',
                  f'    <path fill="none" stroke="#000000" '
                  f'stroke-width="{num(RIBBON_WIDTH + 2.0 * GAP_WIDTH)}" stroke-linejoin="round"',
                  f'          d="{gap}"/>',
                  "  </mask>"]
    lines.append("</defs>")

    lines += [f'<g id="knot-emblem" fill="none" stroke-width="{num(RIBBON_WIDTH)}" '
              'stroke-linejoin="round">',
              '  <g id="ribbon" clip-path="url(#outside-crossings)">']
    for k, (name, colour) in enumerate(STRETCHES):
        points = emblem.stretch_points(emblem.starts[k], emblem.stretch_end(k))
        lines += [f'    <path id="ribbon-{name}" stroke="{colour}"',
                  f'          d="{polyline_data(points)}"/>']
    lines.append("  </g>")

    for k, crossing in enumerate(emblem.crossings):
        over_t, under_t = crossing[0], crossing[1]
        before = STRETCHES[k - 1]
        after = STRETCHES[k]
        over = STRETCHES[emblem.stretch_containing(over_t)]
        lines += [f'  <g id="crossing-{k + 1}" clip-path="url(#crossing-{k + 1}-box)">',
                  f'    <!-- {before[0]} passes under {over[0]} and becomes {after[0]} -->',
                  f'    <g mask="url(#crossing-{k + 1}-gap)">']
        for colour, start, end in ((before[1], under_t - CROSSING_REACH, under_t),
                                   (after[1], under_t, under_t + CROSSING_REACH)):
            lines += [f'      <path stroke="{colour}"',
                      f'            d="{polyline_data(emblem.stretch_points(start, end))}"/>']
        lines += ["    </g>",
                  f'    <path stroke="{over[1]}"',
                  f'          d="{polyline_data(emblem.stretch_points(over_t - CROSSING_REACH, over_t + CROSSING_REACH))}"/>',
                  "  </g>"]
    lines.append("</g>")
    return lines


def wordmark_lines():
    # The wordmark is centred in the room right of the emblem; the tagline is spread to the
    # name's width, so the two lines form one block.
    name_width = text_width(NAME, NAME_LETTERING)
    left = EMBLEM_RIGHT + (WIDTH - EMBLEM_RIGHT - name_width) / 2.0
    tagline = Lettering(cap_height=TAGLINE_CAP_HEIGHT, weight=TAGLINE_WEIGHT, tracking=0.0)
    tagline.tracking = (name_width - text_width(TAGLINE, tagline)) / (len(TAGLINE) - 1)
    return ['<g id="wordmark" fill="none" stroke="#ffffff" stroke-linecap="round" '
            'stroke-linejoin="round">',
            f'  <path id="name" stroke-width="{num(NAME_LETTERING.weight)}"',
            f'        d="{text_path_data(NAME, left, NAME_BASELINE, NAME_LETTERING)}"/>',
            f'  <path id="tagline" stroke-width="{num(TAGLINE_WEIGHT)}" '
            f'stroke-opacity="{num(TAGLINE_OPACITY)}"',
            f'        d="{text_path_data(TAGLINE, left, TAGLINE_BASELINE, tagline)}"/>',
            "</g>"]


def main():
    replace_generated("badge.svg", "badge.py", emblem_lines() + wordmark_lines())


if __name__ == "__main__":
    main()
