#pragma once

#include <X11/Xlib.h>

#include <string>

// Reads the pixel at the centre of the X screen's root window, which shows whatever window
// covers that point, and compares it with a colour given as "#rrggbb".
class ScreenProbe {
  public:
    // Throws std::runtime_error when the display cannot be opened or is not TrueColor, and
    // std::invalid_argument when the colour is not "#rrggbb".
    ScreenProbe(const char* display_name, const std::string& colour);
    ~ScreenProbe();
    ScreenProbe(const ScreenProbe&) = delete;
    ScreenProbe& operator=(const ScreenProbe&) = delete;

    bool centre_shows_colour();
    std::string centre_colour_hex();

  private:
    unsigned long read_centre_pixel();

    Display* display_;
    Window root_;
    int centre_x_;
    int centre_y_;
    Visual* visual_;
    unsigned long expected_pixel_;
};
