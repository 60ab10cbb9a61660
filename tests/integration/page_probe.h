// Reading the program's pages in the real engine: texts, computed styles and layout boxes, as
// the page's own script sees them.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "gtk_harness.h"

namespace harness {

// The value of `expression` evaluated on the first element matching `selector`.
std::string OnElement(WebKitWebView* view, const std::string& selector,
                      const std::string& expression);
std::string ComputedStyle(WebKitWebView* view, const std::string& selector,
                          const std::string& property, const std::string& pseudo = "");

struct Box {
    double left, top, width, height;
};
Box LayoutBox(WebKitWebView* view, const std::string& selector);

// The count the main page's progress shows, as a number.
int Percent(WebKitWebView* view);

// The natural size of a picture of the bundle, as "WIDTHxHEIGHT", or "error".
std::string NaturalSize(WebKitWebView* view, const std::string& address);

// The texts the page shows, in document order: every rendered text, each with its white space
// collapsed; texts that a picture's alternative stands for are left out.
std::vector<std::string> ShownTexts(WebKitWebView* view);

// Numbers separated by spaces, as a page's script joins them.
std::vector<double> Numbers(const std::string& text);

struct Colour {
    int red, green, blue;
};

// What the view shows now, as the engine painted it, read pixel by pixel in page coordinates.
class PageSnapshot {
  public:
    explicit PageSnapshot(WebKitWebView* view);
    bool taken() const { return surface_ != nullptr; }
    Colour At(double x, double y) const;

  private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_{
        nullptr, cairo_surface_destroy};
};

// The keys with these key codes, typed on the keyboard: whether the page cancelled each.
std::vector<bool> KeysCancelled(WebKitWebView* view, GtkWindow* window,
                                const std::vector<guint>& keys);

}  // namespace harness
