// PNG data for the large image of an icon (8-bit RGBA).
#pragma once

#include <cairo.h>

#include "binary_files/bytes.h"

namespace icon_writer {

// Appends the surface as a PNG file to `out`; false when Cairo fails.
bool EncodePng(cairo_surface_t* surface, binary_files::Bytes& out);

}  // namespace icon_writer
