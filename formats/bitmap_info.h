// The 40-byte header that starts the pixels of a bitmap file and of each bitmap in an icon file.
#pragma once

#include <cstdint>
#include <optional>

#include "formats/byte_order.h"

namespace formats {

constexpr std::uint32_t kBitmapInfoSize = 40;

struct BitmapInfo {
    std::int32_t width = 0;
    std::int32_t height = 0;  // as stored: positive for rows bottom-up; icons count the mask too
    std::uint16_t bit_count = 0;
    std::uint32_t image_size = 0;        // bytes of the rows (and of the mask, in icons)
    std::uint32_t pixels_per_metre = 0;  // the same both ways; 0 leaves it unsaid
    std::uint32_t colours_used = 0;      // 0: all 2^bit_count where there is a palette
};

// One plane, no compression.
void WriteBitmapInfo(ByteWriter& out, const BitmapInfo& info);

// Nothing unless it is a 40-byte header of one plane without compression.
std::optional<BitmapInfo> ReadBitmapInfo(ByteReader& in);

}  // namespace formats
