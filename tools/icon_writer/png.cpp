#include "icon_writer/png.h"

namespace icon_writer {

using binary_files::Bytes;

namespace {

cairo_status_t AppendToBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<Bytes*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool EncodePng(cairo_surface_t* surface, Bytes& out) {
    return cairo_surface_write_to_png_stream(surface, AppendToBytes, &out) == CAIRO_STATUS_SUCCESS;
}

}  // namespace icon_writer
