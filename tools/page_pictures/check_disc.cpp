/*
 * Fills a blue disc sized to the picture's shorter side, then strokes a white check mark over it
 * with round caps and joins. The mark's placement and pen width are both measured in units of the
 * disc's radius.
 */
#include <algorithm>

#include "drawing/colour.h"
#include "drawing/paint.h"
#include "drawing/shapes.h"
#include "pictures.h"

namespace page_pictures {

using drawing::HexColour;
using drawing::kPi;
using drawing::kWhite;
using drawing::SetSource;

void DrawCheckDisc(cairo_t* cr, int width, int height) {
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    // Half a pixel less keeps the antialiased rim inside the picture; at 23 x 23 the radius is 11,
    // so one unit is one pixel.
    const double radius = std::min(width, height) / 2.0 - 0.5;
    cairo_arc(cr, cx, cy, radius, 0.0, 2.0 * kPi);
    SetSource(cr, HexColour(0x0099cc));
    cairo_fill(cr);

    // The mark's corner sits a little below and left of centre, as a hand-drawn tick does.
    const double unit = radius / 11.0;
    cairo_move_to(cr, cx - 5.3 * unit, cy + 0.3 * unit);
    cairo_line_to(cr, cx - 1.7 * unit, cy + 3.9 * unit);
    cairo_line_to(cr, cx + 5.2 * unit, cy - 3.6 * unit);
    // A 2.4-unit pen is 2.4 pixels wide at 23 x 23.
    cairo_set_line_width(cr, 2.4 * unit);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSource(cr, kWhite);
    cairo_stroke(cr);
}

}  // namespace page_pictures
