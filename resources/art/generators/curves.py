"""Circular and elliptical arcs as cubic Bezier curves, split the way the pictures' renderer
splits them when it draws an arc itself.

An arc is cut in halves until no piece exceeds half a turn; each piece is then cut into as many
equal segments as keep a one-curve-per-segment approximation within 0.1 px of the true ellipse,
judged on its longer radius. Small arcs therefore come out of two half-turn curves per full
ellipse, large ones out of quarter turns or finer. Writing these curves rather than SVG arc
commands (which the renderer always cuts into quarter turns) keeps small lettering and dots
exactly as they were first drawn.
"""

import math

TOLERANCE = 0.1  # pixels

# (largest angle of one segment, its greatest distance from a unit circle)
_SEGMENT_ERRORS = [
    (math.pi / 1.0, 0.0185185185185185036127),
    (math.pi / 2.0, 0.000272567143730179811158),
    (math.pi / 3.0, 2.38647043651461047433e-05),
    (math.pi / 4.0, 4.2455377443222443279e-06),
    (math.pi / 5.0, 1.11281001494389081528e-06),
    (math.pi / 6.0, 3.72662000942734705475e-07),
]


def _max_segment_angle(relative_tolerance):
    for angle, error in _SEGMENT_ERRORS:
        if error < relative_tolerance:
            return angle
    raise ValueError("an arc too large for the pictures")


def _segment(cx, cy, rx, ry, a, b):
    """One cubic curve from angle a to angle b; returns the two control points and the end."""
    h = 4.0 / 3.0 * math.tan((b - a) / 4.0)
    cos_a, sin_a, cos_b, sin_b = math.cos(a), math.sin(a), math.cos(b), math.sin(b)
    return ((cx + rx * (cos_a - h * sin_a), cy + ry * (sin_a + h * cos_a)),
            (cx + rx * (cos_b + h * sin_b), cy + ry * (sin_b - h * cos_b)),
            (cx + rx * cos_b, cy + ry * sin_b))


def _pieces(low, high):
    """The angle ranges, at most half a turn each, in increasing order."""
    if high - low > math.pi:
        middle = low + (high - low) / 2.0
        return _pieces(low, middle) + _pieces(middle, high)
    return [(low, high)] if high != low else []


def arc_segments(cx, cy, rx, ry, start, end, increasing=True):
    """Cubic curves (control 1, control 2, end point) following the ellipse centred at (cx, cy)
    with radii rx, ry from angle `start` to `end` (radians, measured clockwise on screen from the
    +x axis) in the given direction. `end` is first brought within a turn of `start` the way the
    direction needs: an increasing arc from 0 to -pi/2 goes three quarters of the way round."""
    if increasing and end < start:
        end = math.fmod(end - start, 2.0 * math.pi)
        if end < 0.0:
            end += 2.0 * math.pi
        end += start
    elif not increasing and end > start:
        end = math.fmod(end - start, 2.0 * math.pi)
        if end > 0.0:
            end -= 2.0 * math.pi
        end += start
    low, high = (start, end) if increasing else (end, start)
    max_angle = _max_segment_angle(TOLERANCE / max(abs(rx), abs(ry)))
    curves = []
    pieces = _pieces(low, high)
    if not increasing:
        pieces.reverse()
    for a, b in pieces:
        count = math.ceil(abs(b - a) / max_angle)
        step = (b - a) / count
        if increasing:
            angles = [a + step * i for i in range(count)] + [b]
        else:
            angles = [b - step * i for i in range(count)] + [a]
        for first, second in zip(angles, angles[1:]):
            curves.append(_segment(cx, cy, rx, ry, first, second))
    return curves


def arc_point(cx, cy, rx, ry, angle):
    return cx + rx * math.cos(angle), cy + ry * math.sin(angle)
