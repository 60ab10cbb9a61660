#include "polygon_path.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "drawing/shapes.h"

namespace about_icon {

namespace {

Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}

double Length(Point a) {
    return std::hypot(a.x, a.y);
}

}  // namespace

void RoundedPolygonPath(cairo_t* cr, std::span<const Point> corners, double radius) {
    const std::size_t n = corners.size();
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < n; ++i) {
        const Point corner = corners[i];
        const Point to_previous = corners[(i + n - 1) % n] - corner;
        const Point to_next = corners[(i + 1) % n] - corner;
        const double previous_length = Length(to_previous);
        const double next_length = Length(to_next);
        const Point u = to_previous * (1.0 / previous_length);
        const Point v = to_next * (1.0 / next_length);
        const double inner_angle = std::acos(std::clamp(u.x * v.x + u.y * v.y, -1.0, 1.0));
        // Distance from the corner to where the arc meets each edge; at most half an edge so
        // that neighbouring arcs never overlap.
        const double tangent = std::min(
            {radius / std::tan(inner_angle / 2.0), previous_length / 2.0, next_length / 2.0});
        const double arc_radius = tangent * std::tan(inner_angle / 2.0);
        const double turn = drawing::kPi - inner_angle;
        // A cubic Bézier handle of this length follows a circular arc of that turn closely.
        const double handle = 4.0 / 3.0 * std::tan(turn / 4.0) * arc_radius;
        const Point arc_start = corner + u * tangent;
        const Point arc_end = corner + v * tangent;
        const Point handle_start = arc_start - u * handle;
        const Point handle_end = arc_end - v * handle;
        cairo_line_to(cr, arc_start.x, arc_start.y);
        cairo_curve_to(cr, handle_start.x, handle_start.y, handle_end.x, handle_end.y, arc_end.x,
                       arc_end.y);
    }
    cairo_close_path(cr);
}

}  // namespace about_icon
