// The capital letters the blocks bear, drawn as centre lines of our own to be stroked, so that
// the picture never depends on the fonts a machine has.
#pragma once

#include <cairo.h>

namespace about_icon {

enum class Letter { Q, L, B };

// Adds the letter's centre lines to the current path: `height` tall from `top`, centred on
// `centre_x`. Stroke them with a round cap and join; the stroke adds half its width all round.
void LetterPath(cairo_t* cr, Letter letter, double centre_x, double top, double height);

}  // namespace about_icon
