/*
 * Renders one square ARGB32 icon image, reporting Cairo failures on stderr and returning null
 * rather than throwing.
 */
#include "icon_writer/render.h"

#include <cstdio>

namespace icon_writer {

Surface RenderSquare(int size, const std::function<void(cairo_t*)>& draw, const char* program) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "%s: cannot make a %dpx surface: %s\n", program, size,
                     cairo_status_to_string(cairo_surface_status(surface.get())));
        return nullptr;
    }
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    // Clearing every pixel and then going back to OVER means `draw` composites onto transparent
    // pixels as usual.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    draw(cr);

    // The status is read before cairo_destroy, since the context cannot be asked once it is freed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "%s: cairo error at %dpx: %s\n", program, size,
                     cairo_status_to_string(status));
        return nullptr;
    }
    return surface;
}

}  // namespace icon_writer
