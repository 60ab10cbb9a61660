/*
 * Encodes a surface as PNG in memory by letting Cairo stream its output into a byte vector.
 */
#include "icon_writer/png.h"

#include <stdexcept>
#include <string>

namespace icon_writer {

using binary_files::Bytes;

namespace {

cairo_status_t AppendToBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Bytes*>(closure);
    // Cairo may call this many times; each chunk is appended, and always reporting success leaves
    // Cairo's own failures as the only errors.
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bytes EncodePng(cairo_surface_t* surface) {
    Bytes out;
    if (const cairo_status_t status =
            cairo_surface_write_to_png_stream(surface, AppendToBytes, &out);
        status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("PNG encoding failed: ") +
                                 cairo_status_to_string(status));
    }
    return out;
}

}  // namespace icon_writer
