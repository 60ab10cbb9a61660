// The bitmaps inside an icon file: a 40-byte header whose height counts the rows twice, a
// palette for 4 and 8 bits a pixel, the colour rows bottom-up, then the 1-bit AND mask
// (1 = transparent), every row padded to four bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/image.h"

namespace formats {

struct PaletteColour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const PaletteColour&) const = default;
};

struct IndexedImage {
    int width = 0;
    int height = 0;
    int bit_count = 0;                   // 4 or 8
    std::vector<PaletteColour> palette;  // exactly 2^bit_count colours
    std::vector<std::uint8_t> indices;   // top row first
    std::vector<bool> transparent;       // top row first
};

// 32 bits a pixel, BGRA with straight alpha; the mask marks the fully transparent pixels.
std::string WriteIconBitmap(const Image& image);
std::string WriteIconBitmap(const IndexedImage& image);

struct IconBitmap {
    int bit_count = 0;
    std::vector<PaletteColour> palette;  // empty at 32 bits a pixel
    Image colours;                       // as stored: palette images are opaque here
    std::vector<bool> masked;            // top row first
    bool Masked(int x, int y) const {
        return masked.at(static_cast<std::size_t>(y) * colours.width + x);
    }
};

// A bitmap of 4, 8 or 32 bits a pixel with its mask; nothing if it is cut short or another kind.
std::optional<IconBitmap> ReadIconBitmap(std::string_view bytes);

}  // namespace formats
