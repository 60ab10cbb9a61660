/*
 * Loads an SVG file with librsvg either to report its intrinsic pixel size or to render it into a
 * Cairo ARGB32 surface of a requested size. The rendered surface is then copied into a
 * formats::Image with straight rather than premultiplied alpha. Each call loads the file afresh,
 * and every librsvg and Cairo object is released by a unique_ptr deleter, including when a failure
 * throws.
 */
#include "svg_drawing.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace resource_compiler {

namespace {

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Drawing = std::unique_ptr<RsvgHandle, ObjectUnref>;

// Takes the GError, frees it and throws with the file's path; a null error is reported as unknown.
[[noreturn]] void Fail(const std::string& path, GError* error) {
    const std::string reason = error != nullptr ? error->message : "unknown";
    g_clear_error(&error);
    throw std::runtime_error(path + ": " + reason);
}

Drawing Load(const std::string& path) {
    GError* error = nullptr;
    Drawing drawing(rsvg_handle_new_from_file(path.c_str(), &error));
    if (!drawing) {
        Fail(path, error);
    }
    return drawing;
}

// Cairo keeps samples premultiplied by alpha; the formats take them straight.
std::uint8_t Straight(std::uint32_t premultiplied, std::uint32_t alpha) {
    // Rounds to nearest: premultiplied 64 at alpha 128 gives (16320 + 64) / 128 = 128. Callers
    // must not pass alpha 0.
    return static_cast<std::uint8_t>((premultiplied * 255 + alpha / 2) / alpha);
}

}  // namespace

PixelSize SizeOfDrawing(const std::string& path) {
    const Drawing drawing = Load(path);
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &width, &height)) {
        throw std::runtime_error(path + ": the drawing gives itself no size in pixels");
    }
    // Fractional sizes round to the nearest pixel, so 15.5 becomes 16.
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

formats::Image RenderDrawing(const std::string& path, int width, int height) {
    const Drawing drawing = Load(path);
    const std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    {
        // The context lives only in this block, so it is destroyed and its drawing finished before
        // the surface is flushed and read.
        const std::unique_ptr<cairo_t, ContextDestroy> cr(cairo_create(surface.get()));
        const RsvgRectangle viewport{0, 0, static_cast<double>(width),
                                     static_cast<double>(height)};
        GError* error = nullptr;
        if (!rsvg_handle_render_document(drawing.get(), cr.get(), &viewport, &error)) {
            Fail(path, error);
        }
    }
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    formats::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows are stride bytes apart, which can exceed width times four; each pixel is one
        // native-order 32-bit word with alpha in the top byte.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = row[x];
            const std::uint32_t a = argb >> 24;
            // A fully clear pixel becomes all zeros, which also keeps Straight from dividing by
            // zero.
            image.At(x, y) = a == 0 ? formats::Rgba{0, 0, 0, 0}
                                    : formats::Rgba{Straight(argb >> 16 & 0xFF, a),
                                                    Straight(argb >> 8 & 0xFF, a),
                                                    Straight(argb & 0xFF, a),
                                                    static_cast<std::uint8_t>(a)};
        }
    }
    return image;
}

}  // namespace resource_compiler
