/*
 * Turns an ARGB32 Cairo surface into PNG bytes. The pixels are read back with straight alpha, laid
 * out as unfiltered RGBA scan lines and compressed with zlib. The result is wrapped in IHDR, IDAT
 * and IEND chunks after the fixed signature. Each chunk goes through AppendChunk, which writes its
 * length, type, data and CRC in that order.
 */
#include "png_writer.h"

#include <zlib.h>

#include <stdexcept>
#include <string_view>

#include "drawing/straight_image.h"

namespace page_pictures {

using binary_files::AppendBigEndian32;
using binary_files::Bytes;

namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColourTypeRgba = 6;
constexpr std::uint8_t kFilterNone = 0;

void AppendChunk(Bytes& out, std::string_view type, const Bytes& data) {
    // The length counts only the data, so IEND's length is 0.
    AppendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t checked_from = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the chunk type and data, not the length.
    const uLong crc =
        crc32(0L, out.data() + checked_from, static_cast<uInt>(out.size() - checked_from));
    AppendBigEndian32(out, static_cast<std::uint32_t>(crc));
}

// Each row is a filter-type byte followed by the row's R, G, B, A samples.
Bytes ScanLines(const drawing::StraightImage& image) {
    Bytes lines;
    // Four bytes per pixel plus one filter byte per row; for 28 x 28 that is 3136 + 28 = 3164.
    lines.reserve(image.pixels.size() * 4 + static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        lines.push_back(kFilterNone);
        for (int x = 0; x < image.width; ++x) {
            const drawing::Pixel& pixel = image.At(x, y);
            lines.insert(lines.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return lines;
}

Bytes Compress(const Bytes& raw) {
    // compressBound gives the worst-case size; compress2 overwrites compressed_size with the real
    // length, and the buffer is shrunk to it afterwards.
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
    // Flushing makes any pending drawing reach the pixel memory before it is read.
    cairo_surface_flush(surface);
    const drawing::StraightImage image = drawing::ReadStraightImage(surface);

    Bytes header;
    // IHDR's data is 13 bytes: big-endian width and height, then five single bytes.
    AppendBigEndian32(header, static_cast<std::uint32_t>(image.width));
    AppendBigEndian32(header, static_cast<std::uint32_t>(image.height));
    header.push_back(kBitDepth);
    header.push_back(kColourTypeRgba);
    header.push_back(0);  // compression method: deflate
    header.push_back(0);  // filter method: adaptive, five types
    header.push_back(0);  // no interlace

    Bytes out(std::begin(kSignature), std::end(kSignature));
    AppendChunk(out, "IHDR", header);
    // compress2 emits a zlib stream, which is the form IDAT data takes.
    AppendChunk(out, "IDAT", Compress(ScanLines(image)));
    AppendChunk(out, "IEND", {});
    return out;
}

}  // namespace page_pictures
