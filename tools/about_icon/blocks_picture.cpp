#include "blocks_picture.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "block_colours.h"
#include "drawing/cairo_owners.h"
#include "drawing/paint.h"
#include "drawing/shapes.h"
#include "letter_paths.h"
#include "pixel_letters.h"
#include "polygon_path.h"

namespace about_icon {

namespace {

using drawing::AddStop;
using drawing::kPi;
using drawing::Mix;
using drawing::Pattern;
using drawing::RoundedRect;
using drawing::SetSource;

// Pixel measures of the picture at one size. A block is a cube: a square front face `side`
// wide, with its top and right faces receding `depth` up and to the right.
struct Layout {
    double side;
    double depth;
    double gap;            // between the two lower blocks; -outline shares their edge
    double outline;        // width of the dark edges
    double radius;         // of the block's outer corners
    double letter_height;  // of stroked letters
    double letter_stroke;
    bool pixel_letters;  // letters drawn pixel by pixel instead of stroked
    bool detailed;       // a gloss band, a shadow on the floor and under the letters
};

Layout LayoutFor(int size) {
    if (size >= 128) {
        const double k = size / 256.0;
        return {100 * k, 26 * k, 6 * k, 4 * k, 12 * k, 58 * k, 13 * k, false, true};
    }
    if (size >= 48) {
        return {19, 5, 1, 1, 2.5, 11, 2.6, false, true};
    }
    if (size >= 32) {
        return {13, 4, 1, 1, 1.5, 8, 1.8, false, false};
    }
    if (size >= 24) {
        return {10, 3, 0, 1, 1.0, 0, 0, true, false};
    }
    return {7, 2, -1, 1, 0.8, 0, 0, true, false};
}

void FillPolygon(cairo_t* cr, std::initializer_list<Point> corners, double radius,
                 const Pattern& paint) {
    const std::vector<Point> points(corners);
    RoundedPolygonPath(cr, points, std::max(0.0, radius));
    cairo_set_source(cr, paint.get());
    cairo_fill(cr);
}

Pattern Solid(Rgb c) {
    return Pattern{cairo_pattern_create_rgb(c.r, c.g, c.b)};
}

Pattern Gradient(double x0, double y0, double x1, double y1, Rgb from, Rgb to) {
    Pattern p{cairo_pattern_create_linear(x0, y0, x1, y1)};
    AddStop(p.get(), 0.0, from);
    AddStop(p.get(), 1.0, to);
    return p;
}

void DrawGloss(cairo_t* cr, const Layout& l, double x, double y) {
    const double o = l.outline;
    const double inset = o + l.side * 0.06;
    const double height = (l.side - 2 * o) * 0.42;
    const Pattern gloss{cairo_pattern_create_linear(0, y + inset, 0, y + inset + height)};
    AddStop(gloss.get(), 0.0, {1, 1, 1}, 0.62);
    AddStop(gloss.get(), 1.0, {1, 1, 1}, 0.06);
    RoundedRect(cr, x + inset, y + inset, l.side - 2 * inset, height, l.radius * 0.7);
    cairo_set_source(cr, gloss.get());
    cairo_fill(cr);
}

void DrawLetter(cairo_t* cr, const Layout& l, double x, double y, Letter letter, Rgb shadow) {
    if (l.pixel_letters) {
        // Small layouts have whole-pixel measures.
        const auto inside = static_cast<int>(l.outline);
        PixelLetterPath(cr, letter, static_cast<int>(x) + inside, static_cast<int>(y) + inside,
                        static_cast<int>(l.side) - 2 * inside);
        SetSource(cr, kLetterColour);
        cairo_fill(cr);
        return;
    }
    const double centre_x = x + l.side / 2.0;
    const double top = y + (l.side - l.letter_height) / 2.0 + l.letter_stroke / 2.0;
    const double height = l.letter_height - l.letter_stroke;
    cairo_set_line_width(cr, l.letter_stroke);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (l.detailed) {
        const double drop = l.letter_stroke * 0.3;
        LetterPath(cr, letter, centre_x + drop, top + drop, height);
        SetSource(cr, shadow, 0.55);
        cairo_stroke(cr);
    }
    LetterPath(cr, letter, centre_x, top, height);
    SetSource(cr, kLetterColour);
    cairo_stroke(cr);
}

// One block whose front face has its top left corner at (x, y).
void DrawBlock(cairo_t* cr, const Layout& l, double x, double y, const BlockColours& c,
               Letter letter) {
    const double a = l.side;
    const double d = l.depth;
    const double o = l.outline;
    const double face_radius = l.radius - o;

    // The outline: the whole block in its edge colour, the faces then leave its edges showing.
    FillPolygon(cr,
                {{x, y + a},
                 {x + a, y + a},
                 {x + a + d, y + a - d},
                 {x + a + d, y - d},
                 {x + d, y - d},
                 {x, y}},
                l.radius, Solid(c.edge));
    FillPolygon(
        cr,
        {{x + a, y}, {x + a + d - o, y - d + o}, {x + a + d - o, y + a - d}, {x + a, y + a - o}},
        face_radius, Gradient(x + a, 0, x + a + d, 0, c.shade, Mix(c.shade, c.edge, 0.4)));
    FillPolygon(cr,
                {{x + o, y}, {x + a - o, y}, {x + a + d - 2 * o, y - d + o}, {x + d, y - d + o}},
                face_radius, Gradient(0, y - d, 0, y, c.light, Mix(c.light, c.base, 0.45)));
    FillPolygon(cr,
                {{x + o, y + o}, {x + a - o, y + o}, {x + a - o, y + a - o}, {x + o, y + a - o}},
                face_radius, Gradient(0, y, 0, y + a, Mix(c.base, c.light, 0.15), c.shade));
    if (l.detailed) {
        DrawGloss(cr, l, x, y);
    }
    DrawLetter(cr, l, x, y, letter, c.edge);
}

void DrawFloorShadow(cairo_t* cr, double centre_x, double floor_y, double width, double depth) {
    cairo_save(cr);
    cairo_translate(cr, centre_x, floor_y);
    cairo_scale(cr, width / 2.0, depth);
    const Pattern shadow{cairo_pattern_create_radial(0, 0, 0, 0, 0, 1)};
    AddStop(shadow.get(), 0.0, {0, 0, 0}, 0.38);
    AddStop(shadow.get(), 1.0, {0, 0, 0}, 0.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, shadow.get());
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void DrawBlocksPicture(cairo_t* cr, int size) {
    const Layout l = LayoutFor(size);
    const double width = 2 * l.side + l.gap + l.depth;
    const double height = 2 * l.side - l.outline + l.depth;
    const double left = std::floor((size - width) / 2.0);
    const double bottom = std::floor((size - height) / 2.0) + height;
    const double lower_top = bottom - l.side;
    // The upper block stands on the lower two, centred, sharing their front top edge.
    const double upper_left = left + (l.side + l.gap) / 2.0;
    const double upper_top = lower_top - l.side + l.outline;

    if (l.detailed) {
        DrawFloorShadow(cr, left + width / 2.0, bottom - l.depth / 2.0, width * 1.08,
                        l.depth * 1.1);
    }
    DrawBlock(cr, l, left, lower_top, kGreenBlock, Letter::L);
    DrawBlock(cr, l, left + l.side + l.gap, lower_top, kBlueBlock, Letter::B);
    DrawBlock(cr, l, upper_left, upper_top, kRedBlock, Letter::Q);
}

}  // namespace about_icon
