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
constexpr Rgb kUsedBlue = HexColour(0x0099cc);
// The green labels are a shade darker than the ring, to read on the light striped page.
constexpr Rgb kLabelGreen = HexColour(0x2bb800);
constexpr Rgb kDeepGreen = HexColour(0x1f7a00);

struct Ring {
    double cx, cy, outer, inner;
    double middle() const { return (outer + inner) / 2.0; }
    double X(double radius, double angle) const { return cx + radius * std::cos(angle); }
    double Y(double radius, double angle) const { return cy + radius * std::sin(angle); }
};

// Angles are Cairo's: 0 points right and they grow clockwise on screen.
constexpr double kUsedCentre = -0.75 * kPi;    // upper left
constexpr double kUsedSpan = 2.0 * kPi / 6.0;  // about a sixth of the ring
constexpr double kSegmentGap = 1.6;            // pixels of clear ground between segments

void AddSegment(cairo_t* cr, const Ring& ring, double from, double to) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, ring.cx, ring.cy, ring.outer, from, to);
    cairo_arc_negative(cr, ring.cx, ring.cy, ring.inner, to, from);
    cairo_close_path(cr);
}

void DrawShadow(cairo_t* cr, const Ring& ring) {
    const double cx = ring.cx + 1.0;
    const double cy = ring.cy + 5.0;
    Pattern shadow{cairo_pattern_create_radial(cx, cy, ring.outer - 8.0, cx, cy, ring.outer + 6.0)};
    AddStop(shadow.get(), 0.0, kBlack, 0.28);
    AddStop(shadow.get(), 1.0, kBlack, 0.0);
    cairo_arc(cr, cx, cy, ring.outer + 6.0, 0.0, 2.0 * kPi);
    cairo_set_source(cr, shadow.get());
    cairo_fill(cr);
}

// Shading across the ring's width makes it look like a rounded tube; the gloss lights its top.
void DrawGlossyRing(cairo_t* cr, const Ring& ring) {
    const double gap = kSegmentGap / ring.middle() / 2.0;
    const double used_from = kUsedCentre - kUsedSpan / 2.0;
    const double used_to = kUsedCentre + kUsedSpan / 2.0;

    AddSegment(cr, ring, used_to + gap, used_from + 2.0 * kPi - gap);
    SetSource(cr, kFreeGreen);
    cairo_fill(cr);
    AddSegment(cr, ring, used_from + gap, used_to - gap);
    SetSource(cr, kUsedBlue);
    cairo_fill(cr);

    const double from = ring.inner / ring.outer;
    Pattern tube{cairo_pattern_create_radial(ring.cx, ring.cy, 0.0, ring.cx, ring.cy, ring.outer)};
    AddStop(tube.get(), from, kBlack, 0.16);
    AddStop(tube.get(), from + 0.45 * (1.0 - from), kWhite, 0.12);
    AddStop(tube.get(), 1.0, kBlack, 0.20);
    Pattern gloss{cairo_pattern_create_linear(0.0, ring.cy - ring.outer, 0.0, ring.cy + 8.0)};
    AddStop(gloss.get(), 0.0, kWhite, 0.38);
    AddStop(gloss.get(), 1.0, kWhite, 0.0);
    for (const Pattern* overlay : {&tube, &gloss}) {
        AddSegment(cr, ring, used_to + gap, used_from + 2.0 * kPi - gap);
        AddSegment(cr, ring, used_from + gap, used_to - gap);
        cairo_set_source(cr, overlay->get());
        cairo_fill(cr);
    }
}

void DrawCentre(cairo_t* cr, const Ring& ring) {
    const double radius = ring.inner - 4.0;
    Pattern face{cairo_pattern_create_linear(0.0, ring.cy - radius, 0.0, ring.cy + radius)};
    AddStop(face.get(), 0.0, kWhite);
    AddStop(face.get(), 0.6, kWhite);
    AddStop(face.get(), 1.0, HexColour(0xeeeeee));
    cairo_arc(cr, ring.cx, ring.cy, radius, 0.0, 2.0 * kPi);
    cairo_set_source(cr, face.get());
    cairo_fill_preserve(cr);
    SetSource(cr, HexColour(0xd5d5d5));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    constexpr std::string_view kVerdict = "OK!";
    const Lettering big{.cap_height = 26.0, .weight = 6.0, .tracking = 3.0};
    const double left = ring.cx - TextWidth(kVerdict, big) / 2.0;
    const double baseline = ring.cy + big.cap_height / 2.0;
    SetSource(cr, kDeepGreen, 0.30);
    StrokeText(cr, kVerdict, left + 0.8, baseline + 1.4, big);
    SetSource(cr, kFreeGreen);
    StrokeText(cr, kVerdict, left, baseline, big);
}

struct Label {
    std::string_view text;
    Rgb colour;
    double left, baseline;
    double pointer_angle;        // where on the ring the leader line ends
    bool leader_from_right_end;  // whether the leader leaves the underline at its right end
};

void DrawLabel(cairo_t* cr, const Ring& ring, const Label& label) {
    const Lettering lettering{
        .cap_height = 10.0, .weight = 1.9, .tracking = 1.3, .width_scale = 0.9};
    const double width = TextWidth(label.text, lettering);
    SetSource(cr, label.colour);
    StrokeText(cr, label.text, label.left, label.baseline, lettering);

    const double rule_y = std::round(label.baseline + 6.0) + 0.5;
    const double elbow_x = label.leader_from_right_end ? label.left + width : label.left;
    const double other_x = label.leader_from_right_end ? label.left : label.left + width;
    const double tip_x = ring.X(ring.middle(), label.pointer_angle);
    const double tip_y = ring.Y(ring.middle(), label.pointer_angle);
    cairo_move_to(cr, other_x, rule_y);
    cairo_line_to(cr, elbow_x, rule_y);
    cairo_line_to(cr, tip_x, tip_y);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);

    // The leader ends in a white-rimmed dot on the ring.
    cairo_arc(cr, tip_x, tip_y, 3.6, 0.0, 2.0 * kPi);
    SetSource(cr, kWhite);
    cairo_fill(cr);
    cairo_arc(cr, tip_x, tip_y, 2.3, 0.0, 2.0 * kPi);
    SetSource(cr, label.colour);
    cairo_fill(cr);
}

}  // namespace

void DrawRingChart(cairo_t* cr, int width, int height) {
    const Ring ring{.cx = width * 0.575, .cy = height - 78.0, .outer = 63.0, .inner = 41.0};
    DrawShadow(cr, ring);
    DrawGlossyRing(cr, ring);
    DrawCentre(cr, ring);
    DrawLabel(cr, ring, {"FREE MEMORY", kLabelGreen, width - 102.0, 20.0, -0.36 * kPi, false});
    DrawLabel(cr, ring, {"USED MEMORY", kUsedBlue, 4.0, 38.0, kUsedCentre, true});
}

}  // namespace page_pictures
