// Cairo drawing helpers the icon pictures share.
#pragma once

#include <cairo.h>

#include <numbers>

namespace icon_writer {

constexpr double kPi = std::numbers::pi;

struct Rgb {
    double r, g, b;
};

void SetSource(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

}  // namespace icon_writer
