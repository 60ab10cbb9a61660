// The fixed palettes of the icons' 16- and 256-colour images, kept as GIMP palette files a
// designer can edit, and the reduction of a rendering to one of them.
#pragma once

#include <string>
#include <vector>

#include "formats/icon_bitmap.h"
#include "formats/image.h"

namespace resource_compiler {

// Exactly 2^bit_count colours, in the file's order.
std::vector<formats::PaletteColour> ReadPalette(const std::string& path, int bit_count);

// Each pixel at least half opaque takes the palette colour nearest to it (weighted as the eye
// weighs red, green and blue); the others are masked, with colour 0 under the mask.
formats::IndexedImage ReduceColours(const formats::Image& image,
                                    const std::vector<formats::PaletteColour>& palette,
                                    int bit_count);

}  // namespace resource_compiler
