/*
 * Serialises the 40-byte header field by field in little-endian order, and computes padded row
 * lengths for the pixel data that follows it.
 */
#include "binary_files/bitmap_info_header.h"

namespace binary_files {

void AppendBitmapInfoHeader(Bytes& out, const BitmapInfo& info) {
    AppendLittleEndian32(out, kBitmapInfoHeaderSize);                       // biSize
    AppendLittleEndian32(out, static_cast<std::uint32_t>(info.width));      // biWidth
    AppendLittleEndian32(out, static_cast<std::uint32_t>(info.height));     // biHeight
    AppendLittleEndian16(out, 1);                                           // biPlanes
    AppendLittleEndian16(out, static_cast<std::uint32_t>(info.bit_count));  // biBitCount
    AppendLittleEndian32(out, 0);                      // biCompression = BI_RGB
    AppendLittleEndian32(out, info.image_size);        // biSizeImage
    AppendLittleEndian32(out, info.pixels_per_metre);  // biXPelsPerMeter
    AppendLittleEndian32(out, info.pixels_per_metre);  // biYPelsPerMeter
    AppendLittleEndian32(out, 0);                      // biClrUsed: all 2^biBitCount
    AppendLittleEndian32(out, 0);                      // biClrImportant
}

std::uint32_t BitmapRowBytes(int width, int bit_count) {
    // Rounds the row's bits up to whole 32-bit words. Width 24 at 4 bits is 96 bits: (96 + 31) /
    // 32 = 3 words, so 12 bytes. Width 16 at 1 bit is one word, so 4 bytes.
    return static_cast<std::uint32_t>((width * bit_count + 31) / 32 * 4);
}

}  // namespace binary_files
