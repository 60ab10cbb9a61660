// PNG data, 8-bit RGBA, written and read by the toolkit's own image library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/image.h"

namespace formats {

// Throws std::runtime_error with the library's reason if it cannot encode.
std::string WritePng(const Image& image);

// Nothing unless the data is a whole, valid PNG; pictures without alpha come back opaque.
std::optional<Image> ReadPng(std::string_view bytes);

}  // namespace formats
