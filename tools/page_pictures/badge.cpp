#include <string_view>

#include "drawing/colour.h"
#include "drawing/paint.h"
#include "knot_emblem.h"
#include "pictures.h"
#include "stroke_letters.h"

namespace page_pictures {

using drawing::kWhite;
using drawing::SetSource;

namespace {

constexpr std::string_view kName = "QUILLBRIGHT";
constexpr std::string_view kTagline = "MEMORY LAB";

}  // namespace

void DrawBadge(cairo_t* cr, int width, int height) {
    const double emblem_radius = height / 2.0 - 0.5;
    const double emblem_right = 2.0 * emblem_radius + 0.5;
    DrawKnotEmblem(cr, emblem_radius + 0.5, height / 2.0, emblem_radius);

    // The wordmark is centred in the room right of the emblem.
    // Whole-pixel baselines and cap heights keep the horizontal strokes sharp.
    const Lettering name{.cap_height = 8.0, .weight = 2.0, .tracking = 0.8, .width_scale = 0.84};
    const double name_width = TextWidth(kName, name);
    const double text_left = emblem_right + (width - emblem_right - name_width) / 2.0;
    SetSource(cr, kWhite);
    StrokeText(cr, kName, text_left, 12.0, name);

    // The tagline is spread to the name's width, so the two lines form one block.
    Lettering tagline{.cap_height = 6.0, .weight = 1.0, .tracking = 0.0};
    const double letter_gaps = static_cast<double>(kTagline.size() - 1);
    tagline.tracking = (name_width - TextWidth(kTagline, tagline)) / letter_gaps;
    SetSource(cr, kWhite, 0.72);
    StrokeText(cr, kTagline, text_left, 22.5, tagline);
}

}  // namespace page_pictures
