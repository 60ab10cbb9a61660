// Drawing helpers shared by the pictures: colours, owned Cairo objects and common shapes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <numbers>

namespace page_pictures {

constexpr double kPi = std::numbers::pi;

struct Rgb {
    double r, g, b;
};

// A colour written as 0xRRGGBB.
constexpr Rgb HexColour(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// Linear interpolation between two colours, t = 0 giving `from`.
constexpr Rgb Mix(Rgb from, Rgb to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t};
}

constexpr Rgb kWhite{1.0, 1.0, 1.0};
constexpr Rgb kBlack{0.0, 0.0, 0.0};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct PatternDeleter {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

void SetSource(cairo_t* cr, Rgb colour, double alpha = 1.0);
void AddStop(cairo_pattern_t* pattern, double offset, Rgb colour, double alpha = 1.0);

// Adds a closed rectangle with quarter-circle corners to the current path.
void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);

// Adds a closed ellipse to the current path without changing how later strokes are drawn.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace page_pictures
