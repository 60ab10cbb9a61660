// The palettes of the 4-bit and 8-bit images. Index 0 is black, the colour that transparent
// pixels carry under their mask.
#pragma once

#include <vector>

#include "icon_writer/dib.h"

namespace about_icon {

using Palette = std::vector<icon_writer::PaletteColour>;

// Black, white, two greys and the four shades of each block.
Palette SixteenColours();

// A 6 x 6 x 6 colour cube, sixteen greys and a ramp of eight shades for each block.
Palette TwoHundredFiftySixColours();

}  // namespace about_icon
