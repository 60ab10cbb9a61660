/*
 * Writes and reads the icon file container: a 6-byte directory header, one 16-byte entry for each
 * image, then every image's data in the same order. WriteIconFile computes each entry's offset as
 * it goes, so the entries and the appended data must stay in the same order. ReadIconFile reads
 * the entries and copies each image's bytes from its offset, checking that the range lies within
 * the file.
 */
#include "formats/icon_file.h"

#include <cstdint>

#include "formats/byte_order.h"

namespace formats {

namespace {

constexpr std::uint16_t kIconType = 1;
constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint8_t StoredSide(int pixels) {
    // Sides of 256 or more are stored as 0, and the reader turns 0 back into 256, so a side of 300
    // reads back as 256.
    return static_cast<std::uint8_t>(pixels >= 256 ? 0 : pixels);
}

}  // namespace

std::string WriteIconFile(const IconGroup& group) {
    ByteWriter out;
    out.U16(0);
    out.U16(kIconType);
    out.U16(static_cast<std::uint16_t>(group.images.size()));
    // The first image's data comes right after the directory; with two images that is 6 + 2 × 16 =
    // 38.
    auto offset = static_cast<std::uint32_t>(kDirectorySize + kEntrySize * group.images.size());
    for (const IconGroup::Image& image : group.images) {
        out.U8(StoredSide(image.width));
        out.U8(StoredSide(image.height));
        // Bit counts under 8 give a colour count of 2^bit_count, 16 at 4 bits; 8 or more give 0.
        out.U8(static_cast<std::uint8_t>(image.bit_count < 8 ? 1 << image.bit_count : 0));
        out.U8(0);
        out.U16(1);  // planes
        out.U16(static_cast<std::uint16_t>(image.bit_count));
        out.U32(static_cast<std::uint32_t>(image.data.size()));
        out.U32(offset);
        // Offsets add up in the same order in which the second loop appends the data.
        offset += static_cast<std::uint32_t>(image.data.size());
    }
    for (const IconGroup::Image& image : group.images) {
        out.Append(image.data);
    }
    return out.bytes();
}

std::optional<IconGroup> ReadIconFile(std::string_view bytes) {
    ByteReader in(bytes);
    const auto reserved = in.Read<std::uint16_t>();
    const auto type = in.Read<std::uint16_t>();
    const auto count = in.Read<std::uint16_t>();
    if (!in.ok() || reserved != 0 || type != kIconType || count == 0) {
        return std::nullopt;
    }
    IconGroup group;
    for (std::uint16_t i = 0; i < count; ++i) {
        const auto width = in.Read<std::uint8_t>();
        const auto height = in.Read<std::uint8_t>();
        in.Skip(4);  // colour count, reserved, planes
        const auto bit_count = in.Read<std::uint16_t>();
        const auto size = in.Read<std::uint32_t>();
        const auto offset = in.Read<std::uint32_t>();
        // The offset is checked first, so bytes.size() - offset cannot wrap, and the size is then
        // compared against the bytes that remain.
        if (!in.ok() || size == 0 || offset > bytes.size() || size > bytes.size() - offset) {
            return std::nullopt;
        }
        const std::string_view data = bytes.substr(offset, size);
        // Whether an image is PNG is decided by its signature, not by the directory's bit count.
        group.images.push_back({width == 0 ? 256 : width, height == 0 ? 256 : height, bit_count,
                                data.starts_with(kPngSignature), std::string(data)});
    }
    return group;
}

}  // namespace formats
