// The BITMAPINFOHEADER that starts the image of a bitmap file and each bitmap of an icon file,
// and the length of their pixel rows.
#pragma once

#include <cstdint>

#include "binary_files/bytes.h"

namespace binary_files {

constexpr std::uint32_t kBitmapInfoHeaderSize = 40;

struct BitmapInfo {
    int width;
    int height;  // as stored: positive for bottom-up rows; icon bitmaps count image and mask
    int bit_count;
    std::uint32_t image_size;        // bytes of pixel rows (and mask) after the header and palette
    std::uint32_t pixels_per_metre;  // the same both ways; 0 leaves the resolution unsaid
};

// Uncompressed (BI_RGB), one plane, and a palette of all 2^bit_count colours where there is one.
void AppendBitmapInfoHeader(Bytes& out, const BitmapInfo& info);

// Every row of pixels is padded to a multiple of four bytes.
std::uint32_t BitmapRowBytes(int width, int bit_count);

}  // namespace binary_files
