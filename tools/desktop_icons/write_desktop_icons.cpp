// Writes the program icon's images as PNG files in the layout of an icon theme, for the desktop
// to show the program by: OUTPUT_DIR/<size>x<size>/apps/<NAME>.png, one per image of the group.
//
//   write_desktop_icons OUTPUT_DIR NAME
#include <glib/gstdio.h>

#include <cstdio>
#include <string>

#include "platform/gtk/icon_pixbufs.h"
#include "platform/icon_group.h"
#include "resources/resource_ids.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR NAME\n", argv[0]);
        return 2;
    }
    const HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(IDR_MAINFRAME));
    if (icon == nullptr) {
        std::fprintf(stderr, "write_desktop_icons: the program carries no icon\n");
        return 1;
    }
    GList* images = platform::gtk::PixbufsOf(*icon);
    int written = 0;
    for (GList* at = images; at != nullptr; at = at->next) {
        auto* image = GDK_PIXBUF(at->data);
        const int size = gdk_pixbuf_get_width(image);
        const std::string folder = std::string(argv[1]) + "/" + std::to_string(size) + "x" +
                                   std::to_string(size) + "/apps";
        const std::string path = folder + "/" + argv[2] + ".png";
        if (g_mkdir_with_parents(folder.c_str(), 0755) == 0 &&
            gdk_pixbuf_save(image, path.c_str(), "png", nullptr, nullptr)) {
            ++written;
        } else {
            std::fprintf(stderr, "write_desktop_icons: cannot write %s\n", path.c_str());
        }
    }
    const int images_in_group = static_cast<int>(g_list_length(images));
    g_list_free_full(images, g_object_unref);
    return written == images_in_group && written > 0 ? 0 : 1;
}
