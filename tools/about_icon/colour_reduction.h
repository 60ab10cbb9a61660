// Reducing a rendered image to the few colours of a palette image.
#pragma once

#include "drawing/straight_image.h"
#include "icon_writer/dib.h"
#include "palettes.h"

namespace about_icon {

// Pixels less than half opaque become transparent (index 0 under a set mask bit); every other
// pixel takes the palette colour nearest its own, by a distance that weighs green most and blue
// more than red, roughly as the eye does.
icon_writer::IndexedImage ReduceColours(const drawing::StraightImage& image, const Palette& palette,
                                        int bit_count);

}  // namespace about_icon
