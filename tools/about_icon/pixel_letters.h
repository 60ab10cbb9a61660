// The blocks' letters for the smallest images, where a stroked letter would blur: drawn pixel
// by pixel, from glyphs of our own.
#pragma once

#include <cairo.h>

#include "letter_paths.h"

namespace about_icon {

// Adds the letter's pixels as squares to the current path, centred in the square of
// `inner_size` whole pixels whose top left pixel is (left, top): a glyph six pixels tall where
// that leaves a pixel free above and below, else one five pixels tall.
void PixelLetterPath(cairo_t* cr, Letter letter, int left, int top, int inner_size);

}  // namespace about_icon
