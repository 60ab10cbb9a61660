// Painting with the colour type: as the source of a Cairo context, or as a gradient's stop.
#pragma once

#include <cairo.h>

#include "drawing/colour.h"

namespace drawing {

void SetSource(cairo_t* cr, Rgb colour, double alpha = 1.0);
void AddStop(cairo_pattern_t* pattern, double offset, Rgb colour, double alpha = 1.0);

}  // namespace drawing
