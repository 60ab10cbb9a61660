/*
 * Makes an image surface, draws on it through the caller's callback and returns it owned, turning
 * any Cairo failure into an exception.
 */
#include "drawing/render.h"

#include <stdexcept>
#include <string>

namespace drawing {

namespace {

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

Surface Render(cairo_format_t format, int width, int height,
               const std::function<void(cairo_t*)>& draw) {
    Surface surface{cairo_image_surface_create(format, width, height)};
    // A failed create still gives back a surface object in an error state, which Surface frees
    // when the throw leaves the function.
    if (const cairo_status_t status = cairo_surface_status(surface.get());
        status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a " + SizeText(width, height) +
                                 " surface: " + cairo_status_to_string(status));
    }
    const Context cr{cairo_create(surface.get())};
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_BEST);
    draw(cr.get());
    // Cairo errors during drawing stick to the context, so this one check after `draw` catches any
    // of them.
    if (const cairo_status_t status = cairo_status(cr.get()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cairo error drawing " + SizeText(width, height) + ": " +
                                 cairo_status_to_string(status));
    }
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace drawing
