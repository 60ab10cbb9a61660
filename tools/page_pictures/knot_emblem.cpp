#include "knot_emblem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "drawing/colour.h"
#include "drawing/paint.h"
#include "drawing/shapes.h"

namespace page_pictures {

using drawing::HexColour;
using drawing::kPi;
using drawing::Rgb;
using drawing::SetSource;

namespace {

constexpr Rgb kStretchColours[] = {HexColour(0xffb703), HexColour(0xff5d8f), HexColour(0xa6e22e)};
constexpr double kRibbonWidth = 2.5;
constexpr double kGapWidth = 1.3;  // clear ground either side of a ribbon where it passes over
constexpr int kSamples = 720;

// The knot's path for t in [0, 2 pi): three lobes, one pointing up, reaching 3 units from the
// centre. Its height above the page decides which ribbon is on top where two cross.
struct KnotPoint {
    double x, y, height;
};

KnotPoint KnotAt(double t) {
    return {std::sin(t) + 2.0 * std::sin(2.0 * t), std::cos(t) - 2.0 * std::cos(2.0 * t),
            -std::sin(3.0 * t)};
}
constexpr double kKnotReach = 3.0;

struct Crossing {
    double over_t, under_t;
    double x, y;  // in knot units
};

double SampleT(double i) {
    return 2.0 * kPi * i / kSamples;
}

// Finds where the path crosses itself by intersecting the chords of a fine sampling.
std::vector<Crossing> FindCrossings() {
    std::vector<Crossing> crossings;
    for (int i = 0; i < kSamples; ++i) {
        const KnotPoint a0 = KnotAt(SampleT(i));
        const KnotPoint a1 = KnotAt(SampleT(i + 1));
        for (int j = i + 2; j < kSamples; ++j) {
            if (i == 0 && j == kSamples - 1) {
                continue;  // neighbours across the start of the loop
            }
            const KnotPoint b0 = KnotAt(SampleT(j));
            const KnotPoint b1 = KnotAt(SampleT(j + 1));
            const double dax = a1.x - a0.x, day = a1.y - a0.y;
            const double dbx = b1.x - b0.x, dby = b1.y - b0.y;
            const double denominator = dax * dby - day * dbx;
            if (denominator == 0.0) {
                continue;
            }
            const double s = ((b0.x - a0.x) * dby - (b0.y - a0.y) * dbx) / denominator;
            const double u = ((b0.x - a0.x) * day - (b0.y - a0.y) * dax) / denominator;
            if (s < 0.0 || s >= 1.0 || u < 0.0 || u >= 1.0) {
                continue;
            }
            const double ta = SampleT(i + s);
            const double tb = SampleT(j + u);
            const bool a_on_top = KnotAt(ta).height > KnotAt(tb).height;
            crossings.push_back(
                {a_on_top ? ta : tb, a_on_top ? tb : ta, a0.x + s * dax, a0.y + s * day});
        }
    }
    if (crossings.size() != std::size(kStretchColours)) {
        throw std::logic_error("the knot should cross itself once per colour");
    }
    return crossings;
}

class EmblemPainter {
  public:
    EmblemPainter(cairo_t* cr, double cx, double cy, double radius)
        : cr_(cr), cx_(cx), cy_(cy), scale_((radius - kRibbonWidth / 2.0) / kKnotReach) {}

    // Adds the path from parameter `from` to `to` (which may pass 2 pi) to the current path.
    void AddStretch(double from, double to) const {
        const int steps = std::max(2, static_cast<int>((to - from) / (2.0 * kPi) * kSamples));
        for (int step = 0; step <= steps; ++step) {
            const KnotPoint p = KnotAt(from + (to - from) * step / steps);
            if (step == 0) {
                cairo_move_to(cr_, X(p.x), Y(p.y));
            } else {
                cairo_line_to(cr_, X(p.x), Y(p.y));
            }
        }
    }

    void StrokeStretch(double from, double to, Rgb colour) const {
        AddStretch(from, to);
        SetSource(cr_, colour);
        cairo_set_line_width(cr_, kRibbonWidth);
        cairo_stroke(cr_);
    }

    void ClearAlong(double from, double to) const {
        AddStretch(from, to);
        cairo_save(cr_);
        cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
        cairo_set_line_width(cr_, kRibbonWidth + 2.0 * kGapWidth);
        cairo_stroke(cr_);
        cairo_restore(cr_);
    }

    // Clips to whole pixels around a crossing: a pixel-aligned clip has no soft edge, so what
    // is repainted inside it meets what lies outside without a seam.
    void ClipAround(const Crossing& crossing, double half_size) const {
        const double left = std::floor(X(crossing.x) - half_size);
        const double top = std::floor(Y(crossing.y) - half_size);
        const double right = std::ceil(X(crossing.x) + half_size);
        const double bottom = std::ceil(Y(crossing.y) + half_size);
        cairo_rectangle(cr_, left, top, right - left, bottom - top);
        cairo_clip(cr_);
    }

  private:
    double X(double knot_x) const { return cx_ + scale_ * knot_x; }
    double Y(double knot_y) const { return cy_ + scale_ * knot_y; }

    cairo_t* cr_;
    double cx_, cy_, scale_;
};

// The ribbon's stretches of one colour: each runs from one under-pass to the next, so every
// change of colour is hidden beneath the ribbon passing over it.
class Stretches {
  public:
    // `crossings` must be sorted by their under-pass parameter.
    explicit Stretches(const std::vector<Crossing>& crossings) : crossings_(crossings) {}

    std::size_t count() const { return crossings_.size(); }
    double start(std::size_t k) const { return crossings_[k % count()].under_t; }
    double end(std::size_t k) const {
        const double next = start(k + 1);
        return next > start(k) ? next : next + 2.0 * kPi;
    }

    std::size_t Containing(double t) const {
        for (std::size_t k = 0; k < count(); ++k) {
            const double unwrapped = t < start(k) ? t + 2.0 * kPi : t;
            if (unwrapped < end(k)) {
                return k;
            }
        }
        throw std::logic_error("a point of the knot outside every stretch");
    }

  private:
    const std::vector<Crossing>& crossings_;
};

}  // namespace

void DrawKnotEmblem(cairo_t* cr, double cx, double cy, double radius) {
    std::vector<Crossing> crossings = FindCrossings();
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.under_t < b.under_t; });
    const Stretches stretches(crossings);
    const EmblemPainter painter(cr, cx, cy, radius);

    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (std::size_t k = 0; k < stretches.count(); ++k) {
        painter.StrokeStretch(stretches.start(k), stretches.end(k), kStretchColours[k]);
    }

    // Repaint each crossing in order: the under-pass (its two colours meeting there), a cleared
    // gap along the ribbon on top, then the ribbon on top.
    constexpr double kReach = 0.45;  // parameter span painted either side; it leaves the clip
    const double clip_half_size = kRibbonWidth + kGapWidth;
    for (std::size_t k = 0; k < crossings.size(); ++k) {
        const Crossing& crossing = crossings[k];
        cairo_save(cr);
        painter.ClipAround(crossing, clip_half_size);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_restore(cr);
        const std::size_t before = (k + crossings.size() - 1) % crossings.size();
        painter.StrokeStretch(crossing.under_t - kReach, crossing.under_t, kStretchColours[before]);
        painter.StrokeStretch(crossing.under_t, crossing.under_t + kReach, kStretchColours[k]);
        painter.ClearAlong(crossing.over_t - kReach, crossing.over_t + kReach);
        painter.StrokeStretch(crossing.over_t - kReach, crossing.over_t + kReach,
                              kStretchColours[stretches.Containing(crossing.over_t)]);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace page_pictures
