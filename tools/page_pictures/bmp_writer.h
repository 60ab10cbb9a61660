// Encodes an opaque picture as a 24-bit Windows bitmap file.
#pragma once

#include <cairo.h>

#include "binary_files/bytes.h"

namespace page_pictures {

// The surface must be CAIRO_FORMAT_RGB24. The file holds a 14-byte file header, a
// BITMAPINFOHEADER, no palette, and bottom-up BGR rows padded to four bytes, at 96 dpi.
binary_files::Bytes EncodeBmp24(cairo_surface_t* surface);

}  // namespace page_pictures
