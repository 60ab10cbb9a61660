#pragma once

#include <X11/Xlib.h>

#include <string>

// Reads one pixel of the X screen's root window, which shows whatever window covers that point,
// and compares it with a colour given as "#rrggbb". The point is given relative to the screen's
// centre.
class ScreenProbe {
  public:
    // Throws std::runtime_error when the display cannot be opened or is not TrueColor, and
    // std::invalid_argument when the colour is not "#rrggbb".
    ScreenProbe(const char* display_name, const std::string& colour, int offset_x, int offset_y);
    ~ScreenProbe();
    ScreenProbe(const ScreenProbe&) = delete;
    ScreenProbe& operator=(const ScreenProbe&) = delete;

    bool point_shows_colour();
    std::string point_colour_hex();

  private:
    unsigned long read_point_pixel();

    Display* display_;
    Window root_;
    int point_x_;
    int point_y_;
    Visual* visual_;
    unsigned long expected_pixel_;
};
