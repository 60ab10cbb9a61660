/*
 * Writes an opaque RGB24 Cairo surface as a 24-bit BMP file in memory: a 14-byte file header, the
 * bitmap info header, then bottom-up rows of blue, green and red bytes, each padded with zeros to
 * the row size BitmapRowBytes gives.
 */
#include "bmp_writer.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>

#include "binary_files/bitmap_info_header.h"

namespace page_pictures {

using binary_files::AppendLittleEndian16;
using binary_files::AppendLittleEndian32;
using binary_files::Bytes;

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
// 96 dots per inch is 96 / 0.0254, about 3779.5 pixels a metre, rounded to 3780.
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch

}  // namespace

Bytes EncodeBmp24(cairo_surface_t* surface) {
    // Other formats do not hold pixels as the 4-byte 0x__RRGGBB word read below, so they are
    // refused.
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24) {
        throw std::invalid_argument("a 24-bit bitmap needs an opaque RGB24 surface");
    }
    // Flushing first makes any pending drawing show in the data read below.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    const std::uint32_t row_size = binary_files::BitmapRowBytes(width, 24);
    const std::uint32_t image_size = row_size * static_cast<std::uint32_t>(height);
    const std::uint32_t pixel_offset = kFileHeaderSize + binary_files::kBitmapInfoHeaderSize;

    Bytes out{'B', 'M'};
    out.reserve(pixel_offset + image_size);
    // bfSize is the whole file: both headers plus every padded row.
    AppendLittleEndian32(out, pixel_offset + image_size);  // bfSize
    AppendLittleEndian16(out, 0);                          // bfReserved1
    AppendLittleEndian16(out, 0);                          // bfReserved2
    AppendLittleEndian32(out, pixel_offset);               // bfOffBits

    // A positive height: the rows are stored bottom-up.
    binary_files::AppendBitmapInfoHeader(out, {width, height, 24, image_size, kPixelsPerMetre});

    for (int y = height - 1; y >= 0; --y) {
        const std::size_t row_start = out.size();
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;  // native-endian 0x__RRGGBB
            std::memcpy(&pixel, data + static_cast<std::ptrdiff_t>(y) * stride + 4 * x,
                        sizeof pixel);
            // Taking the low byte first gives the file's blue, green, red order from the
            // native-endian word.
            out.push_back(static_cast<std::uint8_t>(pixel & 0xFF));
            out.push_back(static_cast<std::uint8_t>((pixel >> 8) & 0xFF));
            out.push_back(static_cast<std::uint8_t>((pixel >> 16) & 0xFF));
        }
        // Resizing to row_start + row_size appends the zero padding this row needs.
        out.resize(row_start + row_size, 0);
    }
    return out;
}

}  // namespace page_pictures
