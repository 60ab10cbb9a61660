// Closed shapes the pictures add to Cairo's current path.
#pragma once

#include <cairo.h>

#include <numbers>

namespace drawing {

constexpr double kPi = std::numbers::pi;

// A rectangle with quarter-circle corners.
void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);

// An ellipse, added without changing how later strokes are drawn.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace drawing
