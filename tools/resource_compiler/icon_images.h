// An icon's image list: a text file beside the artwork naming, one line each and in the order
// the icon file holds them, an image's size, how it is stored, its drawing and its palette:
//
//   # comment
//   256  png  program-icon.svg
//   48   4    about-blocks.svg  about-blocks-16-colours.gpl
//
// "png" is PNG data; 32, 8 and 4 are bitmaps of that many bits a pixel, the last two reduced to
// the palette named. Files are named relative to the list.
#pragma once

#include <string>
#include <vector>

#include "formats/icon_file.h"

namespace resource_compiler {

struct IconImageSource {
    int size;
    bool is_png;
    int bit_count;
    std::string drawing;
    std::string palette;  // for 4 and 8 bits a pixel only
};

std::vector<IconImageSource> ReadIconImageList(const std::string& path);

formats::IconGroup BuildIcon(const std::vector<IconImageSource>& sources);

}  // namespace resource_compiler
