// Bitmap files as the pages load them: a file header, a 40-byte info header and 24-bit pixels
// without compression, rows bottom-up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/image.h"

namespace formats {

// Every pixel is written opaque: the alpha of `image` is not stored.
std::string WriteBitmapFile(const Image& image);

// A 24-bit uncompressed bitmap file, rows bottom-up or top-down; nothing for anything else.
std::optional<Image> ReadBitmapFile(std::string_view bytes);

}  // namespace formats
