// The program's own capital letters, drawn as pen strokes along vector centre lines, so that
// lettering in the pictures needs no installed font and comes out the same everywhere.
// The set holds the letters the pictures use: A B D E F G H I K L M O Q R S T U Y, "!" and space.
#pragma once

#include <cairo.h>

#include <string_view>

namespace page_pictures {

struct Lettering {
    double cap_height;         // pixels between the centre lines of a capital's top and foot
    double weight;             // pen width in pixels
    double tracking;           // pixels of clear space between the ink of neighbouring letters
    double width_scale = 1.0;  // narrows (< 1) or widens the letters without thinning the pen
};

// The width of the text's ink, from the left edge of its first stroke to the right edge of its
// last. Throws std::invalid_argument for a character outside the set.
double TextWidth(std::string_view text, const Lettering& lettering);

// Strokes the text with the current source; `left` is where the ink starts and `baseline` the
// y of the letters' foot centre lines. Throws std::invalid_argument for a character outside the
// set.
void StrokeText(cairo_t* cr, std::string_view text, double left, double baseline,
                const Lettering& lettering);

}  // namespace page_pictures
