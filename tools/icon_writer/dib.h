// Device-independent bitmaps as icon files hold them: a BITMAPINFOHEADER whose height counts
// the image twice, a palette for indexed images, the bottom-up colour rows, then the 1-bit AND
// mask (1 = transparent). Every row is padded to a multiple of four bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "binary_files/bytes.h"
#include "drawing/straight_image.h"

namespace icon_writer {

// 32 bits a pixel, BGRA with straight alpha; the mask marks the fully transparent pixels.
binary_files::Bytes EncodeBgraDib(const drawing::StraightImage& image);

struct PaletteColour {
    std::uint8_t r, g, b;
};

struct IndexedImage {
    int width;
    int height;
    int bit_count;                       // 4 or 8
    std::vector<PaletteColour> palette;  // exactly 2^bit_count colours
    std::vector<std::uint8_t> indices;   // rows top to bottom
    std::vector<bool> transparent;       // rows top to bottom
};

binary_files::Bytes EncodeIndexedDib(const IndexedImage& image);

}  // namespace icon_writer
