/*
 * Copies a Cairo ARGB32 surface into a row-major pixel vector, undoing the premultiplied alpha of
 * every pixel.
 */
#include "drawing/straight_image.h"

#include <cstddef>
#include <cstring>

namespace drawing {

namespace {

Pixel Unpremultiplied(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    auto unpremultiply = [a](std::uint32_t c) -> std::uint8_t {
        // A fully transparent pixel carries no colour, so it comes out as 0, 0, 0, 0.
        if (a == 0) {
            return 0;
        }
        // Scales a channel back up by 255 / a, rounding to nearest: a = 128 and c = 64 give (16320
        // + 64) / 128 = 128; the clamp caps any channel above its alpha at 255.
        const std::uint32_t v = (c * 255 + a / 2) / a;
        return static_cast<std::uint8_t>(v > 255 ? 255 : v);
    };
    return {unpremultiply((argb >> 16) & 0xFF), unpremultiply((argb >> 8) & 0xFF),
            unpremultiply(argb & 0xFF), static_cast<std::uint8_t>(a)};
}

}  // namespace

StraightImage ReadStraightImage(cairo_surface_t* argb32_surface) {
    const int width = cairo_image_surface_get_width(argb32_surface);
    const int height = cairo_image_surface_get_height(argb32_surface);
    const int stride = cairo_image_surface_get_stride(argb32_surface);
    const unsigned char* data = cairo_image_surface_get_data(argb32_surface);
    StraightImage image{width, height, {}};
    image.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb;  // native-endian 0xAARRGGBB, premultiplied
            // Rows start stride bytes apart, which can be more than 4 * width; memcpy reads the
            // whole 32-bit word whatever its alignment.
            std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + 4 * x, sizeof argb);
            image.pixels.push_back(Unpremultiplied(argb));
        }
    }
    return image;
}

}  // namespace drawing
