#include <cstdint>
#include <vector>

#include "drawing/cairo_owners.h"
#include "drawing/colour.h"
#include "drawing/paint.h"
#include "drawing/shapes.h"
#include "pictures.h"

namespace page_pictures {

using drawing::AddStop;
using drawing::HexColour;
using drawing::kPi;
using drawing::kWhite;
using drawing::Pattern;
using drawing::Rgb;
using drawing::SetSource;

namespace {

constexpr Rgb kNavy = HexColour(0x071c4f);
constexpr Rgb kCyan = HexColour(0x1391cb);

// The pages write white text anywhere on the banner, so no colour here may get lighter than
// about kCyan; the mesh only ever adds a few percent of white.
void PaintGradient(cairo_t* cr, int width, int height) {
    Pattern across{cairo_pattern_create_linear(0.0, 0.0, width, 0.0)};
    AddStop(across.get(), 0.0, HexColour(0x1283c2));
    AddStop(across.get(), 0.35, HexColour(0x0f6db5));
    AddStop(across.get(), 0.72, HexColour(0x0b3f86));
    AddStop(across.get(), 1.0, kNavy);
    cairo_set_source(cr, across.get());
    cairo_paint(cr);

    // Bright cyan pooled in the middle and lower left: an elliptical glow.
    const double cx = 0.33 * width;
    const double cy = 0.86 * height;
    Pattern glow{cairo_pattern_create_radial(0.0, 0.0, 0.0, 0.0, 0.0, 1.0)};
    AddStop(glow.get(), 0.0, kCyan, 0.9);
    AddStop(glow.get(), 0.45, kCyan, 0.55);
    AddStop(glow.get(), 1.0, kCyan, 0.0);
    cairo_matrix_t to_unit_circle;
    cairo_matrix_init_scale(&to_unit_circle, 1.0 / (0.42 * width), 1.0 / (1.25 * height));
    cairo_matrix_translate(&to_unit_circle, -cx, -cy);
    cairo_pattern_set_matrix(glow.get(), &to_unit_circle);
    cairo_set_source(cr, glow.get());
    cairo_paint(cr);

    // Deep navy settles along the top edge.
    Pattern top{cairo_pattern_create_linear(0.0, 0.0, 0.0, 0.6 * height)};
    AddStop(top.get(), 0.0, kNavy, 0.62);
    AddStop(top.get(), 1.0, kNavy, 0.0);
    cairo_set_source(cr, top.get());
    cairo_paint(cr);
}

// A repeatable value in [0, 1) for a mesh position, so the mesh is the same on every build.
double Noise(int column, int row, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(column) * 0x9E3779B1u ^
                      static_cast<std::uint32_t>(row) * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<double>(h) / 4294967296.0;
}

struct Point {
    double x, y;
};

// Jittered grid points reaching past every edge, so the mesh has no visible border.
class MeshPoints {
  public:
    static constexpr double kColumnStep = 58.0;
    static constexpr double kRowStep = 31.0;

    MeshPoints(int width, int height)
        : columns_(static_cast<int>(width / kColumnStep) + 3),
          rows_(static_cast<int>(height / kRowStep) + 3) {
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                const double jitter_x = (Noise(column, row, 1) - 0.5) * 0.7 * kColumnStep;
                const double jitter_y = (Noise(column, row, 2) - 0.5) * 0.7 * kRowStep;
                // Odd rows are shifted half a step, which makes the cells read as triangles.
                const double shift = (row % 2) * kColumnStep / 2.0;
                points_.push_back({(column - 1) * kColumnStep + shift + jitter_x,
                                   (row - 1) * kRowStep + jitter_y});
            }
        }
    }

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Point at(int column, int row) const {
        return points_[static_cast<std::size_t>(row * columns_ + column)];
    }

  private:
    int columns_;
    int rows_;
    std::vector<Point> points_;
};

void AddTriangle(cairo_t* cr, Point a, Point b, Point c) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_close_path(cr);
}

// Each grid cell makes two triangles; which diagonal splits it alternates with the row shift.
template <typename Visit>
void ForEachTriangle(const MeshPoints& mesh, Visit visit) {
    for (int row = 0; row + 1 < mesh.rows(); ++row) {
        for (int column = 0; column + 1 < mesh.columns(); ++column) {
            const Point top_left = mesh.at(column, row);
            const Point top_right = mesh.at(column + 1, row);
            const Point bottom_left = mesh.at(column, row + 1);
            const Point bottom_right = mesh.at(column + 1, row + 1);
            if (row % 2 == 0) {
                visit(column, row, 0, top_left, top_right, bottom_left);
                visit(column, row, 1, top_right, bottom_right, bottom_left);
            } else {
                visit(column, row, 0, top_left, bottom_right, bottom_left);
                visit(column, row, 1, top_left, top_right, bottom_right);
            }
        }
    }
}

void DrawMesh(cairo_t* cr, int width, int height) {
    const MeshPoints mesh(width, height);

    // Facets: each triangle a shade lighter or darker, as if the surface were cut glass.
    ForEachTriangle(mesh, [cr](int column, int row, int half, Point a, Point b, Point c) {
        const double shade = Noise(column, row, 10 + static_cast<std::uint32_t>(half));
        AddTriangle(cr, a, b, c);
        if (shade < 0.5) {
            SetSource(cr, kNavy, 0.16 * (0.5 - shade));
        } else {
            SetSource(cr, kWhite, 0.06 * (shade - 0.5));
        }
        cairo_fill(cr);
    });

    // Edges and a few brighter knots where edges meet; both stronger over the dark right-hand
    // side, where white text has contrast to spare. One path each, so no line is drawn twice.
    Pattern faint{cairo_pattern_create_linear(0.0, 0.0, width, 0.0)};
    AddStop(faint.get(), 0.0, kWhite, 0.06);
    AddStop(faint.get(), 0.45, kWhite, 0.07);
    AddStop(faint.get(), 1.0, kWhite, 0.20);
    cairo_set_source(cr, faint.get());
    ForEachTriangle(mesh,
                    [cr](int, int, int, Point a, Point b, Point c) { AddTriangle(cr, a, b, c); });
    cairo_set_line_width(cr, 0.7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);

    Pattern brighter{cairo_pattern_create_linear(0.0, 0.0, width, 0.0)};
    AddStop(brighter.get(), 0.0, kWhite, 0.05);
    AddStop(brighter.get(), 0.45, kWhite, 0.06);
    AddStop(brighter.get(), 1.0, kWhite, 0.30);
    cairo_set_source(cr, brighter.get());
    for (int row = 0; row < mesh.rows(); ++row) {
        for (int column = 0; column < mesh.columns(); ++column) {
            if (Noise(column, row, 20) >= 0.72) {
                const Point knot = mesh.at(column, row);
                cairo_new_sub_path(cr);
                cairo_arc(cr, knot.x, knot.y, 1.3, 0.0, 2.0 * kPi);
            }
        }
    }
    cairo_fill(cr);
}

}  // namespace

void DrawBanner(cairo_t* cr, int width, int height) {
    PaintGradient(cr, width, height);
    DrawMesh(cr, width, height);
}

}  // namespace page_pictures
