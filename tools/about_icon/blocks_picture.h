// The About box's picture: three glossy toy blocks, a red one bearing Q on a green one bearing
// L and a blue one bearing B, seen slightly from above.
#pragma once

#include <cairo.h>

namespace about_icon {

// Paints the picture over a size x size pixel area. The block edges fall on whole pixels, and
// the smaller sizes drop the detail that would blur there.
void DrawBlocksPicture(cairo_t* cr, int size);

}  // namespace about_icon
