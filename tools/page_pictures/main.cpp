// make_page_pictures: build-time generator for the pictures shown on Quillbright's pages.
//
// Usage: make_page_pictures OUTPUT_DIR
//
// Draws each picture of picture_list.cpp with Cairo and writes it into OUTPUT_DIR under its
// resource name, as a 24-bit bitmap or an RGBA PNG. Any lettering is drawn from the program's
// own stroke letters, never from installed fonts, so the output is the same on every machine.

#include <cairo.h>

#include <cstdio>
#include <exception>
#include <string>

#include "binary_files/write_file.h"
#include "bmp_writer.h"
#include "drawing/render.h"
#include "picture_list.h"
#include "png_writer.h"

namespace page_pictures {
namespace {

constexpr char kProgram[] = "make_page_pictures";

drawing::Surface Render(const PictureRecipe& recipe) {
    const cairo_format_t format =
        recipe.format == FileFormat::kBmp24 ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
    return drawing::Render(format, recipe.width, recipe.height, [&recipe](cairo_t* cr) {
        recipe.draw(cr, recipe.width, recipe.height);
    });
}

binary_files::Bytes Encode(const PictureRecipe& recipe, cairo_surface_t* surface) {
    return recipe.format == FileFormat::kBmp24 ? EncodeBmp24(surface) : EncodePngRgba(surface);
}

}  // namespace
}  // namespace page_pictures

int main(int argc, char** argv) {
    using namespace page_pictures;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argc > 0 ? argv[0] : kProgram);
        return 2;
    }
    const std::string output_dir = argv[1];
    for (const PictureRecipe& recipe : PagePictures()) {
        try {
            const drawing::Surface surface = Render(recipe);
            if (!binary_files::WriteFile(output_dir + "/" + recipe.file_name,
                                         Encode(recipe, surface.get()), kProgram)) {
                return 1;
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s: %s\n", kProgram, recipe.file_name, error.what());
            return 1;
        }
    }
    return 0;
}
