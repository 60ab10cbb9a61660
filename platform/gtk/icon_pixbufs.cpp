/*
 * Turns each image of an icon group into a new RGBA pixbuf, skipping images that fail to decode
 * and bitmaps of fewer than 32 bits a pixel.
 */
#include "platform/gtk/icon_pixbufs.h"

#include <optional>

#include "formats/icon_bitmap.h"
#include "formats/png.h"

namespace platform::gtk {

namespace {

// Rows are addressed through the pixbuf's own row stride rather than 4 × width, since the pixbuf
// may lay out its rows wider.
GdkPixbuf* PixbufOf(const formats::Image& image) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, image.width, image.height);
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const formats::Rgba& p = image.At(x, y);
            // The cast makes y × stride be computed in the wider pointer-difference type.
            guchar* to = pixels + static_cast<std::ptrdiff_t>(y) * stride + 4 * x;
            to[0] = p.r;
            to[1] = p.g;
            to[2] = p.b;
            to[3] = p.a;
        }
    }
    return pixbuf;
}

// The PNG images, and the bitmaps of 32 bits a pixel, whose alpha the toolkit can use.
std::optional<formats::Image> Decoded(const formats::IconGroup::Image& image) {
    if (image.is_png) {
        return formats::ReadPng(image.data);
    }
    std::optional<formats::IconBitmap> bitmap = formats::ReadIconBitmap(image.data);
    if (!bitmap || bitmap->bit_count != 32) {
        return std::nullopt;
    }
    return std::move(bitmap->colours);
}

}  // namespace

// The caller owns the list and each pixbuf in it; a group with nothing decodable gives null, the
// empty GList.
GList* PixbufsOf(const formats::IconGroup& group) {
    GList* pixbufs = nullptr;
    for (const formats::IconGroup::Image& image : group.images) {
        if (const std::optional<formats::Image> decoded = Decoded(image)) {
            pixbufs = g_list_append(pixbufs, PixbufOf(*decoded));
        }
    }
    return pixbufs;
}

}  // namespace platform::gtk
