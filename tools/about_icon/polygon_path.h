// Paths around convex polygons with rounded corners, for the faces of the blocks.
#pragma once

#include <cairo.h>

#include <span>

namespace about_icon {

struct Point {
    double x, y;
};

// Adds a closed sub-path around the convex polygon `corners` (at least three), each corner
// rounded by a circular arc of `radius`, made smaller where an edge is too short for it.
void RoundedPolygonPath(cairo_t* cr, std::span<const Point> corners, double radius);

}  // namespace about_icon
