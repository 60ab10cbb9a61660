/*
 * Encodes a drawn image as an icon bitmap, either 32-bit BGRA or palette indices at 4 or 8 bits.
 * Both encoders append in the same order: a header sized by ImageBytes, the palette for indexed
 * images, the colour rows from bottom to top, then AppendMask's rows, so the size reserved up
 * front matches what is written.
 */
#include "icon_writer/dib.h"

#include <cstddef>
#include <functional>

#include "binary_files/bitmap_info_header.h"

namespace icon_writer {

using binary_files::Bytes;

namespace {

using binary_files::BitmapRowBytes;
using drawing::Pixel;
using drawing::StraightImage;

void AppendHeader(Bytes& out, int width, int height, int bit_count, std::uint32_t image_bytes) {
    // The height counts the rows twice: the colour image, then the AND mask.
    binary_files::AppendBitmapInfoHeader(out, {width, 2 * height, bit_count, image_bytes, 0});
}

void AppendMask(Bytes& out, int width, int height,
                const std::function<bool(int x, int y)>& is_transparent) {
    // Each mask row holds one bit a pixel, padded by BitmapRowBytes, and rows go bottom-up like
    // the colour rows.
    const std::size_t row_bytes = BitmapRowBytes(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        Bytes row(row_bytes, 0);
        for (int x = 0; x < width; ++x) {
            if (is_transparent(x, y)) {
                // Bits fill from the high end of each byte: x = 10 lands in byte 1 as 0x80 >> 2 =
                // 0x20.
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

// The header's image size counts colour rows and mask rows alike, one of each for every pixel row.
std::uint32_t ImageBytes(int width, int height, int bit_count) {
    return (BitmapRowBytes(width, bit_count) + BitmapRowBytes(width, 1)) *
           static_cast<std::uint32_t>(height);
}

std::size_t PixelNumber(const IndexedImage& image, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
           static_cast<std::size_t>(x);
}

}  // namespace

Bytes EncodeBgraDib(const StraightImage& image) {
    const int w = image.width;
    const int h = image.height;
    const std::uint32_t image_bytes = ImageBytes(w, h, 32);
    Bytes out;
    out.reserve(binary_files::kBitmapInfoHeaderSize + image_bytes);
    AppendHeader(out, w, h, 32, image_bytes);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Pixel& px = image.At(x, y);
            // Pixels go in the file's blue, green, red, alpha order, with alpha still straight.
            out.insert(out.end(), {px.b, px.g, px.r, px.a});
        }
    }
    AppendMask(out, w, h, [&image](int x, int y) { return image.At(x, y).a == 0; });
    return out;
}

Bytes EncodeIndexedDib(const IndexedImage& image) {
    const int w = image.width;
    const int h = image.height;
    const std::uint32_t image_bytes = ImageBytes(w, h, image.bit_count);
    Bytes out;
    out.reserve(binary_files::kBitmapInfoHeaderSize + 4 * image.palette.size() + image_bytes);
    AppendHeader(out, w, h, image.bit_count, image_bytes);
    for (const PaletteColour& c : image.palette) {
        // Each palette entry takes four bytes, blue, green, red and a zero, which is the 4 a
        // colour reserved above.
        out.insert(out.end(), {c.b, c.g, c.r, 0});
    }
    const int pixels_per_byte = 8 / image.bit_count;
    const std::size_t row_bytes = BitmapRowBytes(w, image.bit_count);
    for (int y = h - 1; y >= 0; --y) {
        Bytes row(row_bytes, 0);
        for (int x = 0; x < w; ++x) {
            // Leftmost pixel in the high bits of its byte.
            const int shift = (pixels_per_byte - 1 - x % pixels_per_byte) * image.bit_count;
            // At 4 bits two pixels share a byte, so x = 0 is shifted by 4 and x = 1 by 0; at 8
            // bits the shift is always 0. The row starts zeroed, so OR-ing each index in is
            // enough.
            row[static_cast<std::size_t>(x / pixels_per_byte)] |=
                static_cast<std::uint8_t>(image.indices[PixelNumber(image, x, y)] << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    AppendMask(out, w, h,
               [&image](int x, int y) { return image.transparent[PixelNumber(image, x, y)]; });
    return out;
}

}  // namespace icon_writer
