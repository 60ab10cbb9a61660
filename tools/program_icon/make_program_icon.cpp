// make_program_icon: build-time generator for Quillbright's program icon.
//
// Usage: make_program_icon OUTPUT.ico
//
// Draws the icon (a glossy green disc bearing three light-blue arrows chasing one another in a
// circle, over a stack of glossy blue memory-module bars that stand out on both sides) with Cairo
// and writes a Windows icon group file containing, in this order:
//   256x256 as PNG data, then 128, 64, 48, 32 and 16 pixels square as 32-bit BGRA DIBs
//   (BITMAPINFOHEADER, biHeight = 2 * height, bottom-up rows, straight alpha, 1-bit AND mask).
// Every size is rendered from the same vector drawing, defined on a 256x256 design grid, with
// stroke widths and a little detail adapted at small sizes. The output is deterministic.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "drawing/cairo_owners.h"
#include "drawing/colour.h"
#include "drawing/paint.h"
#include "drawing/render.h"
#include "drawing/shapes.h"
#include "drawing/straight_image.h"
#include "icon_writer/dib.h"
#include "icon_writer/icon_generator.h"
#include "icon_writer/png.h"

namespace {

using drawing::AddStop;
using drawing::Ellipse;
using drawing::kPi;
using drawing::Pattern;
using drawing::Rgb;
using drawing::RoundedRect;
using drawing::SetSource;

constexpr char kProgram[] = "make_program_icon";
constexpr double kDesign = 256.0;  // all drawing coordinates are on a 256x256 grid
constexpr double kCenter = kDesign / 2.0;

// Size-dependent rendering parameters. Geometry is in design units (1/256 of the icon width).
struct Style {
    double unitsPerPixel;  // design units covered by one output pixel
    bool detailed;         // gloss strips, drop shadow, contacts
    bool arrowHalo;        // soft shadow under the arrows (only where it stays crisp)
    double discRadius;
    double arrowRing;        // radius of the arrows' centre line
    double arrowWidth;       // thickness of an arrow's shaft
    double arrowHeadHalf;    // half the width of an arrowhead, across the ring
    double arrowHeadLength;  // length of an arrowhead along the ring
    double outline;          // width of dark outlines
};

Style StyleFor(int size) {
    Style s{};
    s.unitsPerPixel = kDesign / size;
    s.detailed = size >= 48;
    s.arrowHalo = size >= 96;
    s.discRadius = 86.0;
    if (size >= 48) {
        s.arrowRing = 52.0;
        s.arrowWidth = 17.0;
        s.arrowHeadHalf = 21.0;
        s.arrowHeadLength = 26.0;
    } else if (size >= 32) {
        s.arrowRing = 50.0;
        s.arrowWidth = 22.0;
        s.arrowHeadHalf = 24.0;
        s.arrowHeadLength = 28.0;
    } else {
        // 16 px: a smaller disc so the bars clearly stick out, and fat arrows (about 2 px).
        s.discRadius = 82.0;
        s.arrowRing = 48.0;
        s.arrowWidth = 30.0;
        s.arrowHeadHalf = 34.0;
        s.arrowHeadLength = 34.0;
    }
    // Outlines: about 3 units on the big icon, but never thinner than ~0.7 of a pixel.
    s.outline = std::max(3.0, 0.7 * s.unitsPerPixel);
    return s;
}

// Three horizontal bars (memory modules). Their vertical edges fall on whole pixels for every
// size in the icon (64, 112, 160 and the height 32 are multiples of 256/48, 256/32, ...).
constexpr double kBarLeft = 16.0;
constexpr double kBarRight = 240.0;
constexpr double kBarHeight = 32.0;
constexpr double kBarTops[] = {64.0, 112.0, 160.0};

void DrawBars(cairo_t* cr, const Style& s) {
    const Rgb barTop{0.56, 0.78, 1.00};
    const Rgb barMid{0.16, 0.46, 0.92};
    const Rgb barBottom{0.07, 0.24, 0.66};
    const Rgb barEdge{0.03, 0.11, 0.36};
    const Rgb contact{0.98, 0.80, 0.30};

    const double w = kBarRight - kBarLeft;
    const double radius = s.detailed ? 9.0 : std::min(8.0, 0.5 * s.unitsPerPixel + 2.0);
    for (double top : kBarTops) {
        // Body with a vertical gradient.
        const Pattern body{cairo_pattern_create_linear(0.0, top, 0.0, top + kBarHeight)};
        AddStop(body.get(), 0.0, barTop);
        AddStop(body.get(), 0.45, barMid);
        AddStop(body.get(), 1.0, barBottom);
        const double inset = s.outline / 2.0;
        RoundedRect(cr, kBarLeft + inset, top + inset, w - 2 * inset, kBarHeight - 2 * inset,
                    radius);
        cairo_set_source(cr, body.get());
        cairo_fill_preserve(cr);
        SetSource(cr, barEdge, 0.9);
        cairo_set_line_width(cr, s.outline);
        cairo_stroke(cr);

        if (s.detailed) {
            // Row of gold contacts along the bottom edge of each module.
            SetSource(cr, contact, 0.95);
            for (double x = kBarLeft + 10.0; x + 5.0 <= kBarRight - 8.0; x += 9.0) {
                cairo_rectangle(cr, x, top + kBarHeight - 9.0, 5.0, 5.0);
            }
            cairo_fill(cr);

            // Gloss: a soft white strip over the upper half.
            const Pattern gloss{cairo_pattern_create_linear(0.0, top + 3.0, 0.0, top + 16.0)};
            AddStop(gloss.get(), 0.0, {1, 1, 1}, 0.75);
            AddStop(gloss.get(), 1.0, {1, 1, 1}, 0.08);
            RoundedRect(cr, kBarLeft + 6.0, top + 4.0, w - 12.0, 11.0, 5.5);
            cairo_set_source(cr, gloss.get());
            cairo_fill(cr);
        } else {
            // A one-pixel highlight line keeps the bars glossy and separated at small sizes.
            const double px = s.unitsPerPixel;
            SetSource(cr, {1, 1, 1}, 0.45);
            cairo_rectangle(cr, kBarLeft + px, top + px, w - 2 * px, px);
            cairo_fill(cr);
        }
    }
}

void DrawDiscShadow(cairo_t* cr, const Style& s) {
    const double cx = kCenter + 3.0;
    const double cy = kCenter + 7.0;
    const double r = s.discRadius + 9.0;
    const Pattern shadow{cairo_pattern_create_radial(cx, cy, s.discRadius - 12.0, cx, cy, r)};
    AddStop(shadow.get(), 0.0, {0, 0, 0}, 0.45);
    AddStop(shadow.get(), 1.0, {0, 0, 0}, 0.0);
    cairo_arc(cr, cx, cy, r, 0.0, 2.0 * kPi);
    cairo_set_source(cr, shadow.get());
    cairo_fill(cr);
}

void DrawDisc(cairo_t* cr, const Style& s) {
    // At small sizes the disc is kept darker so that the light arrows stand out.
    const Rgb light = s.detailed ? Rgb{0.62, 0.93, 0.42} : Rgb{0.38, 0.78, 0.28};
    const Rgb mid = s.detailed ? Rgb{0.20, 0.70, 0.20} : Rgb{0.14, 0.58, 0.16};
    const Rgb dark{0.05, 0.40, 0.12};
    const Rgb rim{0.02, 0.27, 0.07};
    const double R = s.discRadius;

    // Body: radial gradient lit from the upper left.
    const Pattern body{cairo_pattern_create_radial(kCenter - 0.35 * R, kCenter - 0.45 * R, 0.05 * R,
                                                   kCenter, kCenter, 1.05 * R)};
    AddStop(body.get(), 0.0, light);
    AddStop(body.get(), 0.55, mid);
    AddStop(body.get(), 1.0, dark);
    cairo_arc(cr, kCenter, kCenter, R - s.outline / 2.0, 0.0, 2.0 * kPi);
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);
    SetSource(cr, rim, 0.95);
    cairo_set_line_width(cr, s.outline);
    cairo_stroke(cr);

    if (s.detailed) {
        // Glossy highlight: a flattened ellipse across the top of the disc.
        Ellipse(cr, kCenter, kCenter - 0.50 * R, 0.74 * R, 0.40 * R);
        const Pattern gloss{
            cairo_pattern_create_linear(0.0, kCenter - 0.90 * R, 0.0, kCenter - 0.10 * R)};
        AddStop(gloss.get(), 0.0, {1, 1, 1}, 0.70);
        AddStop(gloss.get(), 1.0, {1, 1, 1}, 0.0);
        cairo_set_source(cr, gloss.get());
        cairo_fill(cr);

        // Faint reflected light along the bottom edge.
        const Pattern glow{cairo_pattern_create_radial(kCenter, kCenter - 0.2 * R, 0.80 * R,
                                                       kCenter, kCenter, R - s.outline)};
        AddStop(glow.get(), 0.0, light, 0.0);
        AddStop(glow.get(), 1.0, light, 0.35);
        cairo_arc(cr, kCenter, kCenter, R - s.outline, 0.0, 2.0 * kPi);
        cairo_set_source(cr, glow.get());
        cairo_fill(cr);
    }
}

// Path of one curved arrow travelling clockwise (in screen coordinates) around the centre: a
// band along the ring from `start` to `end` (radians), then an arrowhead beyond `end`.
void ArrowPath(cairo_t* cr, const Style& s, double start, double end) {
    const double r = s.arrowRing;
    const double half = s.arrowWidth / 2.0;
    const double tip = end + s.arrowHeadLength / r;
    auto at = [](double radius, double angle) {
        return std::pair{kCenter + radius * std::cos(angle), kCenter + radius * std::sin(angle)};
    };
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCenter, kCenter, r + half, start, end);
    auto [ox, oy] = at(r + s.arrowHeadHalf, end);
    cairo_line_to(cr, ox, oy);
    // Slightly curved tip: aim at a point on the ring.
    auto [tx, ty] = at(r, tip);
    cairo_line_to(cr, tx, ty);
    auto [ix, iy] = at(r - s.arrowHeadHalf, end);
    cairo_line_to(cr, ix, iy);
    cairo_arc_negative(cr, kCenter, kCenter, r - half, end, start);
    cairo_close_path(cr);
}

void DrawArrows(cairo_t* cr, const Style& s) {
    const Rgb fillTop{0.86, 0.96, 1.00};
    const Rgb fillBottom = s.detailed ? Rgb{0.50, 0.80, 1.00} : Rgb{0.66, 0.88, 1.00};
    const Rgb edge{0.02, 0.20, 0.36};

    // Each arrow owns a third of the circle; leave a gap before the next arrow's tail.
    const double gap = (s.detailed ? 16.0 : 22.0) / s.arrowRing;
    const double headAngle = s.arrowHeadLength / s.arrowRing;
    const double span = 2.0 * kPi / 3.0 - gap - headAngle;
    for (int i = 0; i < 3; ++i) {
        const double start = -kPi / 2.0 + 0.35 + i * 2.0 * kPi / 3.0;
        ArrowPath(cr, s, start, start + span);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    if (s.arrowHalo) {
        // Soft dark halo under the arrows lifts them off the disc.
        cairo_save(cr);
        cairo_translate(cr, 1.5, 3.0);
        cairo_set_source_rgba(cr, 0.0, 0.15, 0.05, 0.35);
        cairo_set_line_width(cr, s.outline + 3.0);
        cairo_stroke_preserve(cr);
        cairo_restore(cr);
    }

    const Pattern fill{
        cairo_pattern_create_linear(0.0, kCenter - s.arrowRing, 0.0, kCenter + s.arrowRing)};
    AddStop(fill.get(), 0.0, fillTop);
    AddStop(fill.get(), 1.0, fillBottom);
    cairo_set_source(cr, fill.get());
    cairo_fill_preserve(cr);
    SetSource(cr, edge, s.detailed ? 0.85 : 0.7);
    cairo_set_line_width(cr, s.detailed ? s.outline : 0.6 * s.outline);
    cairo_stroke(cr);
}

void Draw(cairo_t* cr, int size) {
    cairo_scale(cr, size / kDesign, size / kDesign);
    const Style s = StyleFor(size);
    DrawBars(cr, s);
    if (s.detailed) {
        DrawDiscShadow(cr, s);
    }
    DrawDisc(cr, s);
    DrawArrows(cr, s);
}

// The icon's images, largest first: PNG data at 256 pixels, 32-bit bitmaps below that.
std::vector<icon_writer::IcoImage> RenderImages() {
    constexpr int kSizes[] = {256, 128, 64, 48, 32, 16};
    std::vector<icon_writer::IcoImage> images;
    for (int size : kSizes) {
        const drawing::Surface surface = drawing::Render(CAIRO_FORMAT_ARGB32, size, size,
                                                         [size](cairo_t* cr) { Draw(cr, size); });
        images.push_back(
            {size, 0, 32,
             size == 256 ? icon_writer::EncodePng(surface.get())
                         : icon_writer::EncodeBgraDib(drawing::ReadStraightImage(surface.get()))});
    }
    return images;
}

}  // namespace

int main(int argc, char** argv) {
    return icon_writer::RunIconGenerator(argc, argv, kProgram, RenderImages);
}
