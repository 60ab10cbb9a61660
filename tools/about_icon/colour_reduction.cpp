/*
 * Turns each straight-alpha pixel into a mask flag and a palette index, appended in the image's
 * own pixel order, one of each per pixel. A pixel with alpha under 128 is flagged and gets index
 * 0. Any other pixel gets the palette entry with the smallest weighted squared distance, found by
 * a linear search.
 */
#include "colour_reduction.h"

#include <cstddef>
#include <limits>

namespace about_icon {

namespace {

int Distance(const drawing::Pixel& p, const icon_writer::PaletteColour& c) {
    const int dr = p.r - c.r;
    const int dg = p.g - c.g;
    const int db = p.b - c.b;
    // Example: pixel (255, 0, 0) against entry (204, 0, 0) gives dr = 51 and a distance of 2 *
    // 2601 = 5202.
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

std::uint8_t NearestIndex(const drawing::Pixel& p, const Palette& palette) {
    std::size_t best = 0;
    int best_distance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int distance = Distance(p, palette[i]);
        // Strict less keeps the first of equally near entries, so duplicate colours resolve to the
        // lower index. An empty palette yields index 0.
        if (distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

}  // namespace

icon_writer::IndexedImage ReduceColours(const drawing::StraightImage& image, const Palette& palette,
                                        int bit_count) {
    icon_writer::IndexedImage reduced{image.width, image.height, bit_count, palette, {}, {}};
    reduced.indices.reserve(image.pixels.size());
    reduced.transparent.reserve(image.pixels.size());
    for (const drawing::Pixel& p : image.pixels) {
        const bool transparent = p.a < 128;
        reduced.transparent.push_back(transparent);
        reduced.indices.push_back(transparent ? 0 : NearestIndex(p, palette));
    }
    return reduced;
}

}  // namespace about_icon
