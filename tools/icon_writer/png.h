// PNG data for the large image of an icon (8-bit RGBA), as Cairo writes it.
#pragma once

#include <cairo.h>

#include "binary_files/bytes.h"

namespace icon_writer {

// The surface as a PNG file. Throws std::runtime_error with Cairo's reason when Cairo fails.
binary_files::Bytes EncodePng(cairo_surface_t* surface);

}  // namespace icon_writer
