/*
 * Encodes an Image as PNG and decodes PNG into an Image through GdkPixbuf. Library objects are
 * held by unique_ptr with g_object_unref as the deleter. WritePng copies the pixels into a new
 * RGBA pixbuf, row by row using its rowstride, then saves it to a buffer. ReadPng refuses data
 * that does not end with the IEND chunk, feeds the rest to a PNG loader, and copies the 8-bit
 * samples out.
 */
#include "formats/png.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace formats {

namespace {

// Releases one reference. The pixbuf got from the loader is not wrapped, because the loader keeps
// it and it goes when the loader is unreferenced.
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Pixbuf = std::unique_ptr<GdkPixbuf, ObjectUnref>;
using Loader = std::unique_ptr<GdkPixbufLoader, ObjectUnref>;

// The last chunk of every PNG file: its length, type and checksum.
constexpr std::string_view kEnd{"\0\0\0\0IEND\xAE\x42\x60\x82", 12};

}  // namespace

std::string WritePng(const Image& image) {
    // TRUE asks for an alpha channel, with 8 bits a sample; the result is null when the pixbuf
    // cannot be allocated.
    const Pixbuf pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, image.width, image.height));
    if (!pixbuf) {
        throw std::runtime_error("no memory for a picture of that size");
    }
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf.get());
    // A row can be longer than 4 × width, so each row's start is found from the stride.
    const int stride = gdk_pixbuf_get_rowstride(pixbuf.get());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba& p = image.At(x, y);
            guchar* to = pixels + static_cast<std::ptrdiff_t>(y) * stride + 4 * x;
            to[0] = p.r;
            to[1] = p.g;
            to[2] = p.b;
            to[3] = p.a;
        }
    }
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    // The options are key and value pairs ended by nullptr; "9" asks for the strongest zlib
    // compression.
    if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, "png", &error, "compression",
                                   "9", nullptr)) {
        // The library may fail without setting an error, hence the fallback reason.
        const std::string reason = error != nullptr ? error->message : "unknown";
        g_clear_error(&error);
        throw std::runtime_error("PNG encoding failed: " + reason);
    }
    std::string bytes(buffer, size);
    // The library allocated the encoded buffer, so it is released with g_free once it has been
    // copied.
    g_free(buffer);
    return bytes;
}

std::optional<Image> ReadPng(std::string_view bytes) {
    // The library makes a picture of a file cut short, its missing rows left blank.
    if (!bytes.ends_with(kEnd)) {
        return std::nullopt;
    }
    const Loader loader(gdk_pixbuf_loader_new_with_type("png", nullptr));
    if (!loader) {
        return std::nullopt;
    }
    const bool read = gdk_pixbuf_loader_write(loader.get(),
                                              reinterpret_cast<const guchar*>(bytes.data()),
                                              bytes.size(), nullptr);
    // Close is called even when the write failed, and both calls must succeed before the picture
    // is used.
    const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
    GdkPixbuf* pixbuf = read && closed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    // Pictures with other sample depths are refused rather than converted.
    if (pixbuf == nullptr || gdk_pixbuf_get_bits_per_sample(pixbuf) != 8) {
        return std::nullopt;
    }
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    Image image(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const guchar* p = pixels + static_cast<std::ptrdiff_t>(y) * stride + channels * x;
            // A pixbuf with three channels has no alpha, so its pixels are given 255.
            image.At(x, y) = {p[0], p[1], p[2], channels == 4 ? p[3] : guchar{255}};
        }
    }
    return image;
}

}  // namespace formats
