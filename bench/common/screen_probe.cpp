/*
 * Turns a "#rrggbb" colour into the pixel value that the default TrueColor visual would hold for
 * it, then reads single root-window pixels with XGetImage. Each read is either compared with that
 * value or turned back into "#rrggbb". The constructor opens the display, fixes the probed point
 * and computes the expected pixel once, before any read.
 */
#include "screen_probe.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstdio>
#include <stdexcept>

namespace {

struct Rgb {
    unsigned red;
    unsigned green;
    unsigned blue;
};

unsigned hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    // parse_colour checks only the length and the '#', so a non-hex character is caught here.
    throw std::invalid_argument("colour must be #rrggbb");
}

Rgb parse_colour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') {
        throw std::invalid_argument("colour must be #rrggbb, got \"" + text + "\"");
    }
    auto channel = [&](std::size_t at) {
        // channel(1) reads text[1] and text[2]: "cc" gives 12*16+12 = 204.
        return hex_digit(text[at]) * 16 + hex_digit(text[at + 1]);
    };
    return {channel(1), channel(3), channel(5)};
}

// Places an 8-bit channel value in the bits of a TrueColor mask, rounding to the mask's depth
// so that screens deeper or shallower than 24 bits compare exactly too.
unsigned long to_mask(unsigned value, unsigned long mask) {
    // For 204 with mask 0xf800: shift 11, max 31, (204*31+127)/255 = 25, stored as 25<<11; with an
    // 8-bit mask, max is 255 and the value stays 204.
    const int shift = std::countr_zero(mask);
    const unsigned long max = mask >> shift;
    return ((value * max + 127) / 255) << shift;
}

unsigned from_mask(unsigned long pixel, unsigned long mask) {
    const int shift = std::countr_zero(mask);
    const unsigned long max = mask >> shift;
    // This is the reverse rounding: 25 in a 5-bit mask gives (25*255+15)/31 = 206, so shallow
    // screens report a nearby but not identical hex.
    return static_cast<unsigned>((((pixel & mask) >> shift) * 255 + max / 2) / max);
}

}  // namespace

ScreenProbe::ScreenProbe(const char* display_name, const std::string& colour, int offset_x,
                         int offset_y) {
    const Rgb rgb = parse_colour(colour);
    display_ = XOpenDisplay(display_name);
    if (display_ == nullptr) {
        throw std::runtime_error(std::string("cannot open X display ") +
                                 (display_name != nullptr ? display_name : "(DISPLAY unset)"));
    }
    const int screen = DefaultScreen(display_);
    root_ = RootWindow(display_, screen);
    // On a 1920-pixel-wide screen, an offset of -299 puts the point at x = 661.
    point_x_ = DisplayWidth(display_, screen) / 2 + offset_x;
    point_y_ = DisplayHeight(display_, screen) / 2 + offset_y;
    visual_ = DefaultVisual(display_, screen);
    if (visual_->c_class != TrueColor) {
        XCloseDisplay(display_);
        throw std::runtime_error("the root window's visual is not TrueColor");
    }
    expected_pixel_ = to_mask(rgb.red, visual_->red_mask) |
                      to_mask(rgb.green, visual_->green_mask) |
                      to_mask(rgb.blue, visual_->blue_mask);
}

ScreenProbe::~ScreenProbe() {
    XCloseDisplay(display_);
}

unsigned long ScreenProbe::read_point_pixel() {
    XImage* image = XGetImage(display_, root_, point_x_, point_y_, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        throw std::runtime_error("XGetImage failed on the root window");
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // Bits outside the three colour masks are dropped, so the comparison depends only on colour.
    const unsigned long colour_bits = visual_->red_mask | visual_->green_mask | visual_->blue_mask;
    return pixel & colour_bits;
}

bool ScreenProbe::point_shows_colour() {
    return read_point_pixel() == expected_pixel_;
}

std::string ScreenProbe::point_colour_hex() {
    const unsigned long pixel = read_point_pixel();
    char text[32];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", from_mask(pixel, visual_->red_mask),
                  from_mask(pixel, visual_->green_mask), from_mask(pixel, visual_->blue_mask));
    return text;
}
