#!/usr/bin/env python3
"""Writes the "OK!" lettering of result-ring.svg: the word centred on the ring's centre in the
program's stroke letters, over a faint dark-green copy that gives it depth.

Run from anywhere: python3 resources/art/generators/result_ring.py
"""

import sys

sys.dont_write_bytecode = True  # keep the art folder free of byte-code caches

from stroke_letters import Lettering, text_path_data, text_width
from svg_part import replace_generated

RING_CENTRE = (139.0, 119.0)
VERDICT = "OK!"
BIG = Lettering(cap_height=26.0, weight=6.0, tracking=3.0)
FACE_GREEN = "#33da00"
DEPTH_GREEN = "#1f7a00"
DEPTH_OPACITY = 0.30
DEPTH_OFFSET = (0.8, 1.4)  # down and to the right of the face


def main():
    cx, cy = RING_CENTRE
    left = cx - text_width(VERDICT, BIG) / 2.0
    baseline = cy + BIG.cap_height / 2.0
    dx, dy = DEPTH_OFFSET
    lines = [
        f'<path id="verdict-depth" stroke="{DEPTH_GREEN}" stroke-opacity="{DEPTH_OPACITY:g}"',
        f'      d="{text_path_data(VERDICT, left + dx, baseline + dy, BIG)}"/>',
        f'<path id="verdict-face" stroke="{FACE_GREEN}"',
        f'      d="{text_path_data(VERDICT, left, baseline, BIG)}"/>',
    ]
    replace_generated("result-ring.svg", "result_ring.py", lines)


if __name__ == "__main__":
    main()
