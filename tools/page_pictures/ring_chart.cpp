/*
 * Paints the fixed parts of the ring chart: first a soft radial shadow offset below the ring, then
 * a white centre disc with a grey rim. On the disc, "OK!" is drawn in stroke letters over a faint
 * offset copy. The ring's geometry is worked out once from the picture size and passed to both
 * steps. The shadow is drawn first so the centre covers its middle.
 */
#include <cmath>
#include <string_view>

#include "drawing/cairo_owners.h"
#include "drawing/colour.h"
#include "drawing/paint.h"
#include "drawing/shapes.h"
#include "pictures.h"
#include "stroke_letters.h"

namespace page_pictures {

using drawing::AddStop;
using drawing::HexColour;
using drawing::kBlack;
using drawing::kPi;
using drawing::kWhite;
using drawing::Pattern;
using drawing::Rgb;
using drawing::SetSource;

namespace {

constexpr Rgb kFreeGreen = HexColour(0x33da00);
constexpr Rgb kDeepGreen = HexColour(0x1f7a00);

struct Ring {
    double cx, cy, outer, inner;
};

void DrawShadow(cairo_t* cr, const Ring& ring) {
    const double cx = ring.cx + 1.0;
    const double cy = ring.cy + 5.0;
    // With outer 63 the shadow fades from 0.28 black at radius 55 to clear at 69, where the filled
    // circle also ends.
    Pattern shadow{cairo_pattern_create_radial(cx, cy, ring.outer - 8.0, cx, cy, ring.outer + 6.0)};
    AddStop(shadow.get(), 0.0, kBlack, 0.28);
    AddStop(shadow.get(), 1.0, kBlack, 0.0);
    cairo_arc(cr, cx, cy, ring.outer + 6.0, 0.0, 2.0 * kPi);
    cairo_set_source(cr, shadow.get());
    cairo_fill(cr);
}

void DrawCentre(cairo_t* cr, const Ring& ring) {
    // A 4-pixel gap inside the band: 41 - 4 = 37.
    const double radius = ring.inner - 4.0;
    Pattern face{cairo_pattern_create_linear(0.0, ring.cy - radius, 0.0, ring.cy + radius)};
    AddStop(face.get(), 0.0, kWhite);
    AddStop(face.get(), 0.6, kWhite);
    AddStop(face.get(), 1.0, HexColour(0xeeeeee));
    cairo_arc(cr, ring.cx, ring.cy, radius, 0.0, 2.0 * kPi);
    cairo_set_source(cr, face.get());
    // Preserving the circle lets the same path be stroked as the rim.
    cairo_fill_preserve(cr);
    SetSource(cr, HexColour(0xd5d5d5));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    constexpr std::string_view kVerdict = "OK!";
    const Lettering big{.cap_height = 26.0, .weight = 6.0, .tracking = 3.0};
    const double left = ring.cx - TextWidth(kVerdict, big) / 2.0;
    // Half the cap height below centre centres the capitals vertically: 119 + 13 = 132.
    const double baseline = ring.cy + big.cap_height / 2.0;
    SetSource(cr, kDeepGreen, 0.30);
    // The shadow copy, 0.8 right and 1.4 down, goes first so the green letters cover it.
    StrokeText(cr, kVerdict, left + 0.8, baseline + 1.4, big);
    SetSource(cr, kFreeGreen);
    StrokeText(cr, kVerdict, left, baseline, big);
}

}  // namespace

// The page's drawing of the band lies on this ring: centre (139, 119), radii 41 to 63.
void DrawRingStaticParts(cairo_t* cr, int width, int height) {
    // At 242 x 197 this gives cx = round(139.15) = 139 and cy = 197 - 78 = 119.
    const Ring ring{
        .cx = std::round(width * 0.575), .cy = height - 78.0, .outer = 63.0, .inner = 41.0};
    DrawShadow(cr, ring);
    DrawCentre(cr, ring);
}

}  // namespace page_pictures
