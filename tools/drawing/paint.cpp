/*
 * Hands the colour type's three channels, with an alpha, to Cairo as a context's source or a
 * gradient's colour stop.
 */
#include "drawing/paint.h"

namespace drawing {

void SetSource(cairo_t* cr, Rgb colour, double alpha) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void AddStop(cairo_pattern_t* pattern, double offset, Rgb colour, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, alpha);
}

}  // namespace drawing
