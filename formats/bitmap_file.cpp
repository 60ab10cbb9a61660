/*
 * Writes an Image as a 24-bit uncompressed bitmap file with rows bottom-up, and reads back any
 * 24-bit uncompressed bitmap file in either row order. Both sides size rows with BitmapRowBytes
 * and share the 40-byte header code, and the writer puts the pixels right after the 14-byte file
 * header and that header, at byte 54.
 */
#include "formats/bitmap_file.h"

#include <cstdlib>

#include "formats/bitmap_info.h"
#include "formats/byte_order.h"

namespace formats {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch

}  // namespace

std::string WriteBitmapFile(const Image& image) {
    const std::size_t row_bytes = BitmapRowBytes(image.width, 24);
    const auto image_size = static_cast<std::uint32_t>(row_bytes * image.height);
    const std::uint32_t pixels_at = kFileHeaderSize + kBitmapInfoSize;
    ByteWriter out;
    out.Append("BM");
    out.U32(pixels_at + image_size);
    out.U32(0);  // two reserved words
    out.U32(pixels_at);
    WriteBitmapInfo(out, {image.width, image.height, 24, image_size, kPixelsPerMetre, 0});
    // Rows go out from the image's bottom row up, as the positive height in the header announces;
    // each pixel is stored blue, green, red, and each row is padded with zero bytes to row_bytes.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.At(x, y);
            out.U8(p.b);
            out.U8(p.g);
            out.U8(p.r);
        }
        out.Append(std::string(row_bytes - 3 * static_cast<std::size_t>(image.width), '\0'));
    }
    return out.bytes();
}

std::optional<Image> ReadBitmapFile(std::string_view bytes) {
    ByteReader in(bytes);
    const std::string_view magic = in.Take(2);
    // Skips the file size and the two reserved words; the header's image size is not consulted
    // either, since the rows are measured from the width.
    in.Skip(8);
    const auto pixels_at = in.Read<std::uint32_t>();
    const std::optional<BitmapInfo> info = ReadBitmapInfo(in);
    if (!in.ok() || magic != "BM" || !info || info->bit_count != 24 || pixels_at > bytes.size()) {
        return std::nullopt;
    }
    const bool bottom_up = info->height > 0;
    Image image(info->width, std::abs(info->height));
    const std::size_t row_bytes = BitmapRowBytes(image.width, 24);
    // pixels_at was already checked to lie within the file, so this subtraction cannot wrap, and
    // ReadBitmapInfo's side limits keep the product from overflowing.
    if (row_bytes * image.height > bytes.size() - pixels_at) {
        return std::nullopt;
    }
    for (int row = 0; row < image.height; ++row) {
        const std::size_t row_at = pixels_at + row * row_bytes;
        // For a bottom-up file of height 3, stored row 0 becomes y 2 and stored row 2 becomes y 0.
        const int y = bottom_up ? image.height - 1 - row : row;
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = row_at + 3 * static_cast<std::size_t>(x);
            image.At(x, y) = {LittleEndianAt<std::uint8_t>(bytes, at + 2),
                              LittleEndianAt<std::uint8_t>(bytes, at + 1),
                              LittleEndianAt<std::uint8_t>(bytes, at), 255};
        }
    }
    return image;
}

}  // namespace formats
