#include "drawing/colour.h"
#include "drawing/paint.h"
#include "pictures.h"

namespace page_pictures {

using drawing::HexColour;
using drawing::Mix;
using drawing::Rgb;
using drawing::SetSource;

namespace {

// Stripes run along x + y = constant: dark where (x + y) mod kPeriod < kDarkBand. The period
// divides the tile's width and height, so the tile continues into its neighbours both ways.
constexpr int kPeriod = 14;
constexpr double kDarkBand = 7.0;
constexpr Rgb kLight = HexColour(0xfafafa);
constexpr Rgb kDark = HexColour(0xededed);

// Share of a random point of the unit square whose x + y is below t.
double DiagonalShareBelow(double t) {
    if (t <= 0.0) {
        return 0.0;
    }
    if (t <= 1.0) {
        return t * t / 2.0;
    }
    if (t <= 2.0) {
        return 1.0 - (2.0 - t) * (2.0 - t) / 2.0;
    }
    return 1.0;
}

// Exact share of the pixel whose corner has x + y = diagonal that lies in a dark band. Worked out
// per pixel rather than left to the rasteriser, so every pixel on one diagonal gets the same grey
// and the tile's opposite edges meet exactly.
double DarkShare(int diagonal) {
    const double phase = diagonal % kPeriod;
    double share = 0.0;
    for (double band_start = 0.0; band_start <= kPeriod; band_start += kPeriod) {
        share += DiagonalShareBelow(band_start + kDarkBand - phase) -
                 DiagonalShareBelow(band_start - phase);
    }
    return share;
}

}  // namespace

void DrawStripeTile(cairo_t* cr, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            cairo_rectangle(cr, x, y, 1.0, 1.0);
            SetSource(cr, Mix(kLight, kDark, DarkShare(x + y)));
            cairo_fill(cr);
        }
    }
}

}  // namespace page_pictures
