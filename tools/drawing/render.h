// Rendering one picture with Cairo.
#pragma once

#include <cairo.h>

#include <functional>

#include "drawing/cairo_owners.h"

namespace drawing {

// A width x height image surface of `format`, drawn on by `draw` with the best antialiasing and
// flushed, so its pixels can be read. Cairo starts a new surface at all zeros: transparent in
// CAIRO_FORMAT_ARGB32, black in CAIRO_FORMAT_RGB24. Throws std::runtime_error, saying the size
// and Cairo's reason, when Cairo fails.
Surface Render(cairo_format_t format, int width, int height,
               const std::function<void(cairo_t*)>& draw);

}  // namespace drawing
