// The icon file: a directory of images followed by their data.
#pragma once

#include <span>

#include "binary_files/bytes.h"

namespace icon_writer {

struct IcoImage {
    int size;          // pixels square; 256 is written as 0
    int colour_count;  // palette colours for images under 8 bits a pixel, else 0
    int bit_count;
    binary_files::Bytes data;  // a bitmap with its mask, or PNG data
};

binary_files::Bytes BuildIco(std::span<const IcoImage> images);

}  // namespace icon_writer
