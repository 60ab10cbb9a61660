// The icon file: a directory of images followed by their data.
#pragma once

#include <span>
#include <string>

#include "icon_writer/byte_buffer.h"

namespace icon_writer {

struct IcoImage {
    int size;          // pixels square; 256 is written as 0
    int colour_count;  // palette colours for images under 8 bits a pixel, else 0
    int bit_count;
    Bytes data;  // a bitmap with its mask, or PNG data
};

Bytes BuildIco(std::span<const IcoImage> images);

// Writes the file, or says why not on stderr (starting with `program`) and leaves none behind.
bool WriteFile(const std::string& path, const Bytes& bytes, const char* program);

}  // namespace icon_writer
