#include "canvas.h"
#include "pictures.h"

namespace page_pictures {

namespace {

// Stripes run along x + y = constant. The period divides the tile's width and height, so the
// tile continues into its neighbours in both directions.
constexpr int kPeriod = 14;
constexpr double kDarkBand = 7.0;

}  // namespace

void DrawStripeTile(cairo_t* cr, int width, int height) {
    SetSource(cr, HexColour(0xfafafa));
    cairo_paint(cr);

    // Bands start well outside the tile on both sides, so every edge inside it is a stripe edge.
    const double margin = 2.0 * kPeriod;
    for (double start = -height - margin; start < width + margin; start += kPeriod) {
        const double end = start + kDarkBand;
        cairo_move_to(cr, start + margin, -margin);
        cairo_line_to(cr, end + margin, -margin);
        cairo_line_to(cr, end - height - margin, height + margin);
        cairo_line_to(cr, start - height - margin, height + margin);
        cairo_close_path(cr);
    }
    SetSource(cr, HexColour(0xededed));
    cairo_fill(cr);
}

}  // namespace page_pictures
