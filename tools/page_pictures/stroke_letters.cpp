#include "stroke_letters.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "drawing/shapes.h"

namespace page_pictures {

using drawing::Ellipse;
using drawing::kPi;

namespace {

// Glyphs are drawn on a grid where the cap line is y = 0 and the baseline y = 10; x runs from 0
// to the glyph's width. Outlines are pen moves:
//   M x y / L x y         move / line
//   C x1 y1 x2 y2 x y     cubic Bezier curve
//   A cx cy rx ry a0 a1   elliptical arc, angle increasing (clockwise on screen), in degrees
//   N cx cy rx ry a0 a1   the same with the angle decreasing
//   O cx cy rx ry         a whole ellipse
//   Z                     close the outline
struct Glyph {
    char character;
    double width;
    const char* outline;
};

constexpr double kGridCapHeight = 10.0;

constexpr Glyph kGlyphs[] = {
    {' ', 3.0, ""},
    {'!', 0.0, "M0 0 L0 6.6 M0 9.9 L0 10"},
    {'A', 7.0, "M0 10 L3.5 0 L7 10 M1.2 6.6 L5.8 6.6"},
    {'B', 6.2,
     "M0 10 L0 0 L3.1 0 A3.1 2.5 2.5 2.5 -90 90 L0 5 M3.1 5 L3.5 5 A3.5 7.5 2.7 2.5 -90 90 L0 10"},
    {'D', 6.4, "M0 0 L0 10 L2.4 10 N2.4 5 4 5 90 -90 Z"},
    {'E', 5.4, "M5.4 0 L0 0 L0 10 L5.4 10 M0 5 L4.6 5"},
    {'F', 5.2, "M5.2 0 L0 0 L0 10 M0 5 L4.4 5"},
    {'G', 7.4, "N3.7 5 3.7 5 -40 -360 L4.1 5"},
    {'H', 6.4, "M0 0 L0 10 M6.4 0 L6.4 10 M0 5 L6.4 5"},
    {'I', 0.0, "M0 0 L0 10"},
    {'K', 6.0, "M0 0 L0 10 M6 0 L0 6.4 M2.2 4.05 L6 10"},
    {'L', 5.0, "M0 0 L0 10 L5 10"},
    {'M', 8.0, "M0 10 L0 0 L4 7.6 L8 0 L8 10"},
    {'O', 8.0, "O4 5 4 5"},
    {'Q', 8.0, "O4 5 4 5 M4.9 7.1 L8 10.4"},
    {'R', 6.2, "M0 10 L0 0 L3.3 0 A3.3 2.6 2.6 2.6 -90 90 L0 5.2 M3.1 5.2 L6.2 10"},
    {'S', 5.8,
     "M5.5 1.5 C4.9 0.5 4 0 2.9 0 C1.4 0 0.3 0.9 0.3 2.5 C0.3 4.1 1.6 4.6 2.9 5 "
     "C4.4 5.4 5.6 5.9 5.6 7.5 C5.6 9.1 4.4 10 2.9 10 C1.6 10 0.6 9.5 0 8.5"},
    {'T', 6.4, "M0 0 L6.4 0 M3.2 0 L3.2 10"},
    {'U', 6.4, "M0 0 L0 6.8 N3.2 6.8 3.2 3.2 180 0 L6.4 0"},
    {'Y', 6.6, "M0 0 L3.3 5.2 L6.6 0 M3.3 5.2 L3.3 10"},
};

const Glyph& FindGlyph(char character) {
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.character == character) {
            return glyph;
        }
    }
    throw std::invalid_argument(std::string("no stroke letter for '") + character + "'");
}

// Maps glyph-grid coordinates to the picture for one letter.
struct Placement {
    double left, baseline, x_scale, y_scale;
    double X(double grid_x) const { return left + grid_x * x_scale; }
    double Y(double grid_y) const { return baseline + (grid_y - kGridCapHeight) * y_scale; }
};

// Reads the outline's numbers and commands in turn.
class OutlineReader {
  public:
    explicit OutlineReader(std::string_view outline) : text_(outline) {}

    // The next command letter, or '\0' at the end.
    char NextCommand() {
        SkipSpaces();
        return position_ < text_.size() ? text_[position_++] : '\0';
    }

    double NextNumber() {
        SkipSpaces();
        double value = 0.0;
        const char* begin = text_.data() + position_;
        const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value);
        if (error != std::errc{}) {
            throw std::invalid_argument("malformed letter outline: " + std::string(text_));
        }
        position_ += static_cast<std::size_t>(end - begin);
        return value;
    }

  private:
    void SkipSpaces() {
        while (position_ < text_.size() && text_[position_] == ' ') {
            ++position_;
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

void AddEllipticArc(cairo_t* cr, const Placement& at, OutlineReader& reader, bool increasing) {
    const double cx = reader.NextNumber();
    const double cy = reader.NextNumber();
    const double rx = reader.NextNumber();
    const double ry = reader.NextNumber();
    const double from = Radians(reader.NextNumber());
    const double to = Radians(reader.NextNumber());
    // Scaling only while the arc is added keeps the pen round when the path is stroked.
    cairo_save(cr);
    cairo_translate(cr, at.X(cx), at.Y(cy));
    cairo_scale(cr, rx * at.x_scale, ry * at.y_scale);
    if (increasing) {
        cairo_arc(cr, 0.0, 0.0, 1.0, from, to);
    } else {
        cairo_arc_negative(cr, 0.0, 0.0, 1.0, from, to);
    }
    cairo_restore(cr);
}

void AddGlyphPath(cairo_t* cr, const Glyph& glyph, const Placement& at) {
    OutlineReader reader(glyph.outline);
    for (char command = reader.NextCommand(); command != '\0'; command = reader.NextCommand()) {
        switch (command) {
            case 'M': {
                const double x = reader.NextNumber();
                cairo_move_to(cr, at.X(x), at.Y(reader.NextNumber()));
                break;
            }
            case 'L': {
                const double x = reader.NextNumber();
                cairo_line_to(cr, at.X(x), at.Y(reader.NextNumber()));
                break;
            }
            case 'C': {
                double v[6];
                for (double& number : v) {
                    number = reader.NextNumber();
                }
                cairo_curve_to(cr, at.X(v[0]), at.Y(v[1]), at.X(v[2]), at.Y(v[3]), at.X(v[4]),
                               at.Y(v[5]));
                break;
            }
            case 'A':
            case 'N':
                AddEllipticArc(cr, at, reader, command == 'A');
                break;
            case 'O': {
                const double cx = reader.NextNumber();
                const double cy = reader.NextNumber();
                const double rx = reader.NextNumber();
                const double ry = reader.NextNumber();
                Ellipse(cr, at.X(cx), at.Y(cy), rx * at.x_scale, ry * at.y_scale);
                break;
            }
            case 'Z':
                cairo_close_path(cr);
                break;
            default:
                throw std::invalid_argument(std::string("unknown letter outline command '") +
                                            command + "'");
        }
    }
}

double YScale(const Lettering& lettering) {
    return lettering.cap_height / kGridCapHeight;
}

double XScale(const Lettering& lettering) {
    return YScale(lettering) * lettering.width_scale;
}

}  // namespace

double TextWidth(std::string_view text, const Lettering& lettering) {
    if (text.empty()) {
        return 0.0;
    }
    double width = lettering.tracking * static_cast<double>(text.size() - 1);
    for (char character : text) {
        width += FindGlyph(character).width * XScale(lettering) + lettering.weight;
    }
    return width;
}

void StrokeText(cairo_t* cr, std::string_view text, double left, double baseline,
                const Lettering& lettering) {
    cairo_save(cr);
    cairo_new_path(cr);
    double pen_x = left + lettering.weight / 2.0;
    for (char character : text) {
        const Glyph& glyph = FindGlyph(character);
        cairo_new_sub_path(cr);  // no line joins one letter to the next
        AddGlyphPath(cr, glyph, {pen_x, baseline, XScale(lettering), YScale(lettering)});
        pen_x += glyph.width * XScale(lettering) + lettering.weight + lettering.tracking;
    }
    cairo_set_line_width(cr, lettering.weight);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace page_pictures
