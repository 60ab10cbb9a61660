// The pixels of a rendered picture with straight (not premultiplied) alpha, as icon and PNG
// files store them.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace drawing {

struct Pixel {
    std::uint8_t r, g, b, a;
};

struct StraightImage {
    int width;
    int height;
    std::vector<Pixel> pixels;  // rows top to bottom

    const Pixel& At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Reads a flushed CAIRO_FORMAT_ARGB32 surface.
StraightImage ReadStraightImage(cairo_surface_t* argb32_surface);

}  // namespace drawing
