// make_about_icon: build-time generator for the picture of Quillbright's About box.
//
// Usage: make_about_icon OUTPUT.ico
//
// Draws three glossy toy blocks (see blocks_picture.h) with Cairo and writes an icon file of
// thirteen images, in this order:
//   48, 32, 24 and 16 pixels square with 16 colours (4 bits a pixel), the same sizes with 256
//   colours (8 bits a pixel), 256 x 256 as PNG data, then the four sizes again as 32-bit BGRA.
// Each size is rendered once; its palette images are reductions of the same rendering. The
// output is deterministic and uses no fonts.

#include <vector>

#include "blocks_picture.h"
#include "colour_reduction.h"
#include "drawing/render.h"
#include "drawing/straight_image.h"
#include "icon_writer/dib.h"
#include "icon_writer/icon_generator.h"
#include "icon_writer/png.h"
#include "palettes.h"

namespace {

constexpr char kProgram[] = "make_about_icon";
constexpr int kBitmapSizes[] = {48, 32, 24, 16};
constexpr int kPngSize = 256;

drawing::Surface Render(int size) {
    return drawing::Render(CAIRO_FORMAT_ARGB32, size, size,
                           [size](cairo_t* cr) { about_icon::DrawBlocksPicture(cr, size); });
}

std::vector<icon_writer::IcoImage> RenderImages() {
    std::vector<drawing::StraightImage> renderings;
    for (int size : kBitmapSizes) {
        renderings.push_back(drawing::ReadStraightImage(Render(size).get()));
    }

    std::vector<icon_writer::IcoImage> images;
    const about_icon::Palette sixteen = about_icon::SixteenColours();
    for (const drawing::StraightImage& image : renderings) {
        images.push_back(
            {image.width, 16, 4,
             icon_writer::EncodeIndexedDib(about_icon::ReduceColours(image, sixteen, 4))});
    }
    const about_icon::Palette two_fifty_six = about_icon::TwoHundredFiftySixColours();
    for (const drawing::StraightImage& image : renderings) {
        images.push_back(
            {image.width, 0, 8,
             icon_writer::EncodeIndexedDib(about_icon::ReduceColours(image, two_fifty_six, 8))});
    }
    images.push_back({kPngSize, 0, 32, icon_writer::EncodePng(Render(kPngSize).get())});
    for (const drawing::StraightImage& image : renderings) {
        images.push_back({image.width, 0, 32, icon_writer::EncodeBgraDib(image)});
    }
    return images;
}

}  // namespace

int main(int argc, char** argv) {
    return icon_writer::RunIconGenerator(argc, argv, kProgram, RenderImages);
}
