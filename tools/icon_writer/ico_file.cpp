/*
 * Lays out an icon file: a 6-byte header, one 16-byte directory entry for each image, then each
 * image's data in the same order.
 */
#include "icon_writer/ico_file.h"

namespace icon_writer {

using binary_files::AppendLittleEndian16;
using binary_files::AppendLittleEndian32;
using binary_files::Bytes;

Bytes BuildIco(std::span<const IcoImage> images) {
    Bytes out;
    AppendLittleEndian16(out, 0);  // idReserved
    AppendLittleEndian16(out, 1);  // idType: icon
    AppendLittleEndian16(out, static_cast<std::uint32_t>(images.size()));
    // The first image's data starts after the header and all entries: with two images at 6 + 32 =
    // 38; each entry then moves the offset past its own data.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const IcoImage& img : images) {
        // Sizes of 256 or more do not fit the byte field and are written as 0.
        const auto dim = static_cast<std::uint8_t>(img.size >= 256 ? 0 : img.size);
        out.push_back(dim);                                                    // bWidth (0 = 256)
        out.push_back(dim);                                                    // bHeight (0 = 256)
        out.push_back(static_cast<std::uint8_t>(img.colour_count));            // bColorCount
        out.push_back(0);                                                      // bReserved
        AppendLittleEndian16(out, 1);                                          // wPlanes
        AppendLittleEndian16(out, static_cast<std::uint32_t>(img.bit_count));  // wBitCount
        AppendLittleEndian32(out, static_cast<std::uint32_t>(img.data.size()));  // dwBytesInRes
        AppendLittleEndian32(out, offset);                                       // dwImageOffset
        offset += static_cast<std::uint32_t>(img.data.size());
    }
    // Data must follow in directory order for the offsets written above to hold.
    for (const IcoImage& img : images) {
        out.insert(out.end(), img.data.begin(), img.data.end());
    }
    return out;
}

}  // namespace icon_writer
