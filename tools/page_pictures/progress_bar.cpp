#include <cmath>

#include "drawing/cairo_owners.h"
#include "drawing/colour.h"
#include "drawing/paint.h"
#include "drawing/shapes.h"
#include "pictures.h"

namespace page_pictures {

using drawing::AddStop;
using drawing::HexColour;
using drawing::kWhite;
using drawing::Pattern;
using drawing::Rgb;
using drawing::RoundedRect;
using drawing::SetSource;

namespace {

constexpr double kDone = 0.5;  // the share of the bar filled in green

struct Box {
    double x, y, width, height, radius;
};

// A vertical gradient with a hard step at mid-height: the classic glass look.
Pattern GlassGradient(const Box& box, Rgb top, Rgb upper_middle, Rgb lower_middle, Rgb bottom) {
    Pattern pattern{cairo_pattern_create_linear(0.0, box.y, 0.0, box.y + box.height)};
    AddStop(pattern.get(), 0.0, top);
    AddStop(pattern.get(), 0.5, upper_middle);
    AddStop(pattern.get(), 0.52, lower_middle);
    AddStop(pattern.get(), 1.0, bottom);
    return pattern;
}

void FillPart(cairo_t* cr, const Box& trough, double from_x, double to_x, const Pattern& fill) {
    cairo_save(cr);
    cairo_rectangle(cr, from_x, trough.y, to_x - from_x, trough.height);
    cairo_clip(cr);
    RoundedRect(cr, trough.x, trough.y, trough.width, trough.height, trough.radius);
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void DrawProgressBar(cairo_t* cr, int width, int height) {
    SetSource(cr, kWhite);
    cairo_paint(cr);

    const Box frame{1.5, 6.5, width - 3.0, height - 13.0, 6.0};
    const Box trough{frame.x + 1.5, frame.y + 1.5, frame.width - 3.0, frame.height - 3.0,
                     frame.radius - 1.5};

    // A soft shadow under the bar lifts it off the page.
    RoundedRect(cr, frame.x, frame.y + 1.5, frame.width, frame.height, frame.radius);
    SetSource(cr, HexColour(0x7a8a99), 0.18);
    cairo_fill(cr);

    // Whole pixels for the split keep the leading edge sharp.
    const double split = std::round(trough.x + kDone * trough.width);
    const Pattern green = GlassGradient(trough, HexColour(0xa8ee74), HexColour(0x5fd021),
                                        HexColour(0x3db307), HexColour(0x6fdc2c));
    const Pattern grey = GlassGradient(trough, HexColour(0xf8f8f8), HexColour(0xe9e9e9),
                                       HexColour(0xdcdcdc), HexColour(0xebebeb));
    FillPart(cr, trough, trough.x, split, green);
    FillPart(cr, trough, split, trough.x + trough.width, grey);

    // The leading edge of the filled part.
    cairo_move_to(cr, split - 0.5, trough.y);
    cairo_line_to(cr, split - 0.5, trough.y + trough.height);
    SetSource(cr, HexColour(0x2e8f05), 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    // Gloss over the upper half.
    const Box shine{trough.x + 2.0, trough.y + 1.0, trough.width - 4.0, trough.height * 0.42, 3.5};
    Pattern gloss{cairo_pattern_create_linear(0.0, shine.y, 0.0, shine.y + shine.height)};
    AddStop(gloss.get(), 0.0, kWhite, 0.75);
    AddStop(gloss.get(), 1.0, kWhite, 0.15);
    RoundedRect(cr, shine.x, shine.y, shine.width, shine.height, shine.radius);
    cairo_set_source(cr, gloss.get());
    cairo_fill(cr);

    // The thin light frame, with a white inner line that keeps it crisp against the fill.
    RoundedRect(cr, frame.x, frame.y, frame.width, frame.height, frame.radius);
    SetSource(cr, HexColour(0xc3ccd5));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    RoundedRect(cr, frame.x + 1.0, frame.y + 1.0, frame.width - 2.0, frame.height - 2.0,
                frame.radius - 1.0);
    SetSource(cr, kWhite, 0.9);
    cairo_stroke(cr);
}

}  // namespace page_pictures
