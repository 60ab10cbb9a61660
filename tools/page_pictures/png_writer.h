// Encodes a picture as a PNG file of 8-bit RGBA pixels.
#pragma once

#include <cairo.h>

#include "binary_files/bytes.h"

namespace page_pictures {

// The surface must be CAIRO_FORMAT_ARGB32. The file is always colour type 6 (RGBA, 8 bits a
// channel), even for an opaque picture, with straight (not premultiplied) alpha.
binary_files::Bytes EncodePngRgba(cairo_surface_t* surface);

}  // namespace page_pictures
