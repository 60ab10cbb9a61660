#include "platform/gtk/icon_pixbufs.h"

#include "platform/stored_values.h"

namespace platform::gtk {

namespace {

constexpr std::size_t kBitmapHeaderSize = 40;

GdkPixbuf* DecodePng(const std::string& data) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (loader == nullptr) {
        return nullptr;
    }
    GdkPixbuf* pixbuf = nullptr;
    if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(data.data()), data.size(),
                                nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
        pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
        if (pixbuf != nullptr) {
            g_object_ref(pixbuf);
        }
    } else {
        gdk_pixbuf_loader_close(loader, nullptr);
    }
    g_object_unref(loader);
    return pixbuf;
}

// A 32-bit bottom-up bitmap with alpha, as the larger images of an icon are stored.
GdkPixbuf* DecodeBgra(const IconGroup::Image& image) {
    const std::string& data = image.data;
    if (data.size() < kBitmapHeaderSize || StoredValueAt<std::uint16_t>(data, 14) != 32) {
        return nullptr;
    }
    const int width = image.width;
    const int height = image.height;
    const std::size_t pixel_bytes = static_cast<std::size_t>(width) * height * 4;
    if (data.size() < kBitmapHeaderSize + pixel_bytes) {
        return nullptr;
    }
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height);
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const auto* source = reinterpret_cast<const guchar*>(data.data()) + kBitmapHeaderSize;
    for (int row = 0; row < height; ++row) {
        const guchar* from = source + static_cast<std::size_t>(height - 1 - row) * width * 4;
        guchar* to = pixels + static_cast<std::size_t>(row) * stride;
        for (int column = 0; column < width; ++column) {
            to[column * 4 + 0] = from[column * 4 + 2];
            to[column * 4 + 1] = from[column * 4 + 1];
            to[column * 4 + 2] = from[column * 4 + 0];
            to[column * 4 + 3] = from[column * 4 + 3];
        }
    }
    return pixbuf;
}

}  // namespace

GList* PixbufsOf(const IconGroup& group) {
    GList* pixbufs = nullptr;
    for (const IconGroup::Image& image : group.images) {
        GdkPixbuf* pixbuf = image.is_png ? DecodePng(image.data) : DecodeBgra(image);
        if (pixbuf != nullptr) {
            pixbufs = g_list_append(pixbufs, pixbuf);
        }
    }
    return pixbufs;
}

}  // namespace platform::gtk
