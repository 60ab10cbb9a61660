// Rendering one square image of an icon with Cairo.
#pragma once

#include <cairo.h>

#include <functional>

#include "drawing/cairo_owners.h"

namespace icon_writer {

using drawing::Surface;

// A size x size ARGB32 surface, transparent before `draw` paints on it with the best
// antialiasing. Null, after a message on stderr that starts with `program`, when Cairo fails.
Surface RenderSquare(int size, const std::function<void(cairo_t*)>& draw, const char* program);

}  // namespace icon_writer
