// A picture as the formats exchange it: 8-bit samples with straight (not premultiplied) alpha,
// the top row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace formats {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Image() = default;
    Image(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    const Rgba& At(int x, int y) const { return pixels.at(Index(x, y)); }
    Rgba& At(int x, int y) { return pixels.at(Index(x, y)); }

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
};

// Rows of pixels in bitmaps, each padded to a multiple of four bytes.
constexpr std::size_t BitmapRowBytes(int width, int bit_count) {
    return static_cast<std::size_t>((width * bit_count + 31) / 32 * 4);
}

}  // namespace formats
