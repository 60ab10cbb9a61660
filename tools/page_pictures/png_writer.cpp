#include "png_writer.h"

#include <zlib.h>

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace page_pictures {

using binary_files::AppendBigEndian32;
using binary_files::Bytes;

namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgba = 6;
constexpr std::uint8_t kFilterNone = 0;

void AppendChunk(Bytes& out, std::string_view type, const Bytes& data) {
    AppendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t checked_from = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the chunk type and data, not the length.
    const uLong crc =
        crc32(0L, out.data() + checked_from, static_cast<uInt>(out.size() - checked_from));
    AppendBigEndian32(out, static_cast<std::uint32_t>(crc));
}

std::uint8_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    if (alpha == 0) {
        return 0;
    }
    const std::uint32_t value = (channel * 255 + alpha / 2) / alpha;
    return static_cast<std::uint8_t>(value > 255 ? 255 : value);
}

// Each row is a filter-type byte followed by the row's R, G, B, A samples.
Bytes ScanLines(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Bytes lines;
    lines.reserve(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        lines.push_back(kFilterNone);
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel;  // native-endian 0xAARRGGBB, premultiplied
            std::memcpy(&pixel, data + static_cast<std::ptrdiff_t>(y) * stride + 4 * x,
                        sizeof pixel);
            const std::uint32_t alpha = pixel >> 24;
            lines.push_back(Unpremultiply((pixel >> 16) & 0xFF, alpha));
            lines.push_back(Unpremultiply((pixel >> 8) & 0xFF, alpha));
            lines.push_back(Unpremultiply(pixel & 0xFF, alpha));
            lines.push_back(static_cast<std::uint8_t>(alpha));
        }
    }
    return lines;
}

Bytes Compress(const Bytes& raw) {
    uLongf compressed_size = compressBound(static_cast<uLong>(raw.size()));
    Bytes compressed(compressed_size);
    if (compress2(compressed.data(), &compressed_size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress the image data");
    }
    compressed.resize(compressed_size);
    return compressed;
}

}  // namespace

Bytes EncodePngRgba(cairo_surface_t* surface) {
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        throw std::invalid_argument("an RGBA PNG needs an ARGB32 surface");
    }
    cairo_surface_flush(surface);

    Bytes header;
    AppendBigEndian32(header, static_cast<std::uint32_t>(cairo_image_surface_get_width(surface)));
    AppendBigEndian32(header, static_cast<std::uint32_t>(cairo_image_surface_get_height(surface)));
    header.push_back(kBitDepth);
    header.push_back(kColourTypeRgba);
    header.push_back(0);  // compression method: deflate
    header.push_back(0);  // filter method: adaptive, five types
    header.push_back(0);  // no interlace

    Bytes out(std::begin(kSignature), std::end(kSignature));
    AppendChunk(out, "IHDR", header);
    AppendChunk(out, "IDAT", Compress(ScanLines(surface)));
    AppendChunk(out, "IEND", {});
    return out;
}

}  // namespace page_pictures
