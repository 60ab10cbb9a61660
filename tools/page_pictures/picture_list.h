// The pictures the generator writes: file name, size, file format and drawing of each.
#pragma once

#include <cairo.h>

#include <span>

namespace page_pictures {

enum class FileFormat { kBmp24, kPngRgba };

struct PictureRecipe {
    const char* file_name;
    int width;
    int height;
    FileFormat format;
    void (*draw)(cairo_t* cr, int width, int height);
};

std::span<const PictureRecipe> PagePictures();

}  // namespace page_pictures
