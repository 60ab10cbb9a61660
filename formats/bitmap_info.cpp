/*
 * Writes and reads the 40-byte bitmap info header field by field in little-endian order; the
 * reader takes every field first and then accepts the header only when its size, plane count,
 * compression and sides are in range.
 */
#include "formats/bitmap_info.h"

namespace formats {

namespace {

constexpr std::uint32_t kNoCompression = 0;
// Far beyond any picture of ours, and small enough that no row or image size can overflow.
constexpr std::int32_t kLargestSide = 1 << 14;

}  // namespace

void WriteBitmapInfo(ByteWriter& out, const BitmapInfo& info) {
    out.U32(kBitmapInfoSize);
    out.U32(static_cast<std::uint32_t>(info.width));
    out.U32(static_cast<std::uint32_t>(info.height));
    out.U16(1);
    out.U16(info.bit_count);
    out.U32(kNoCompression);
    out.U32(info.image_size);
    out.U32(info.pixels_per_metre);
    out.U32(info.pixels_per_metre);
    out.U32(info.colours_used);
    out.U32(0);  // every colour is important
}

std::optional<BitmapInfo> ReadBitmapInfo(ByteReader& in) {
    BitmapInfo info;
    const auto size = in.Read<std::uint32_t>();
    info.width = in.Read<std::int32_t>();
    info.height = in.Read<std::int32_t>();
    const auto planes = in.Read<std::uint16_t>();
    info.bit_count = in.Read<std::uint16_t>();
    const auto compression = in.Read<std::uint32_t>();
    info.image_size = in.Read<std::uint32_t>();
    info.pixels_per_metre = in.Read<std::uint32_t>();
    // This skip and the one below pass over the vertical resolution, taken to equal the horizontal
    // one, and the count of important colours.
    in.Skip(4);
    info.colours_used = in.Read<std::uint32_t>();
    in.Skip(4);
    // ByteReader yields zeros after running out, so one ok() check covers every read; width must
    // be 1 to 16384, and height may be as low as -16384 for top-down rows or as high as 32768,
    // since an icon's height counts its mask too.
    if (!in.ok() || size != kBitmapInfoSize || planes != 1 || compression != kNoCompression ||
        info.width <= 0 || info.width > kLargestSide || info.height == 0 ||
        info.height < -kLargestSide || info.height > 2 * kLargestSide) {
        return std::nullopt;
    }
    return info;
}

}  // namespace formats
