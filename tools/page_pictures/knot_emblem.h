// The badge's emblem: a three-lobed knot whose ribbon passes alternately over and under itself,
// each stretch between two under-passes in its own colour.
#pragma once

#include <cairo.h>

namespace page_pictures {

// Draws the emblem centred on (cx, cy), reaching `radius` pixels from the centre; the ground is
// cleared where one stretch passes under another.
void DrawKnotEmblem(cairo_t* cr, double cx, double cy, double radius);

}  // namespace page_pictures
