// Prints the colour of one pixel of the X screen as #rrggbb, so that shell tests can tell what
// the program's window shows at a point. Usage: screen_pixel X Y
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// The share of a colour channel in a pixel, scaled to 0..255 whatever the visual's depth.
unsigned Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    unsigned shift = 0;
    while (((mask >> shift) & 1UL) == 0) {
        ++shift;
    }
    const unsigned long maximum = mask >> shift;
    return static_cast<unsigned>(((pixel & mask) >> shift) * 255UL / maximum);
}

bool ParseCoordinate(const char* text, int& value) {
    try {
        std::size_t used = 0;
        value = std::stoi(text, &used);
        return used == std::string(text).size() && value >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    int x = 0;
    int y = 0;
    if (argc != 3 || !ParseCoordinate(argv[1], x) || !ParseCoordinate(argv[2], y)) {
        std::fprintf(stderr, "usage: %s X Y\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "screen_pixel: cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes root_attributes;
    XGetWindowAttributes(display, root, &root_attributes);
    if (x >= root_attributes.width || y >= root_attributes.height) {
        std::fprintf(stderr, "screen_pixel: %d,%d is outside the %dx%d screen\n", x, y,
                     root_attributes.width, root_attributes.height);
        XCloseDisplay(display);
        return 1;
    }
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "screen_pixel: cannot read the screen\n");
        XCloseDisplay(display);
        return 1;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    std::printf("#%02x%02x%02x\n", Channel(pixel, image->red_mask),
                Channel(pixel, image->green_mask), Channel(pixel, image->blue_mask));
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
