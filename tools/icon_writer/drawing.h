// Cairo drawing helpers the icon pictures share.
#pragma once

#include <cairo.h>

#include <numbers>

namespace icon_writer {

constexpr double kPi = std::numbers::pi;

struct Rgb {
    double r, g, b;
};

// The colour `t` of the way from `a` to `b`.
constexpr Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetSource(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

}  // namespace icon_writer
