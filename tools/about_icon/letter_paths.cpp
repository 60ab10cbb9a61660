#include "letter_paths.h"

#include "drawing/shapes.h"

namespace about_icon {

namespace {

using drawing::Ellipse;
using drawing::kPi;

// Widths of the centre lines, in letter heights.
double WidthOf(Letter letter) {
    switch (letter) {
        case Letter::Q:
            return 0.80;
        case Letter::L:
            return 0.52;
        case Letter::B:
            return 0.60;
    }
    return 0.0;
}

// Each letter on a box one unit tall and WidthOf(letter) wide.

void QPath(cairo_t* cr, double width) {
    Ellipse(cr, width / 2.0, 0.5, width / 2.0, 0.5);
    // The tail crosses the bowl's lower right and ends a little below the baseline.
    cairo_move_to(cr, 0.58 * width, 0.70);
    cairo_line_to(cr, 1.02 * width, 1.06);
}

void LPath(cairo_t* cr, double width) {
    cairo_move_to(cr, 0.0, 0.0);
    cairo_line_to(cr, 0.0, 1.0);
    cairo_line_to(cr, width, 1.0);
}

void BPath(cairo_t* cr, double width) {
    // The outline from the stem's foot over both bowls, then the bar at the waist.
    constexpr double kWaist = 0.47;
    const double upper_radius = kWaist / 2.0;
    const double lower_radius = (1.0 - kWaist) / 2.0;
    const double upper_turn = width - 0.04 - upper_radius;
    const double lower_turn = width - lower_radius;
    cairo_move_to(cr, 0.0, 1.0);
    cairo_line_to(cr, 0.0, 0.0);
    cairo_line_to(cr, upper_turn, 0.0);
    cairo_arc(cr, upper_turn, upper_radius, upper_radius, -kPi / 2.0, kPi / 2.0);
    cairo_line_to(cr, lower_turn, kWaist);
    cairo_arc(cr, lower_turn, kWaist + lower_radius, lower_radius, -kPi / 2.0, kPi / 2.0);
    cairo_close_path(cr);
    cairo_move_to(cr, 0.0, kWaist);
    cairo_line_to(cr, upper_turn, kWaist);
}

}  // namespace

void LetterPath(cairo_t* cr, Letter letter, double centre_x, double top, double height) {
    const double width = WidthOf(letter);
    cairo_save(cr);
    cairo_translate(cr, centre_x - width * height / 2.0, top);
    cairo_scale(cr, height, height);
    switch (letter) {
        case Letter::Q:
            QPath(cr, width);
            break;
        case Letter::L:
            LPath(cr, width);
            break;
        case Letter::B:
            BPath(cr, width);
            break;
    }
    cairo_restore(cr);
}

}  // namespace about_icon
