/*
 * Builds the fixed-size, undecorated window that both floor programs show, centred in the primary
 * monitor's work area. ParseLifetime checks the lifetime given in seconds, and QuitAfter schedules
 * the end of the main loop.
 */
#include "floor_window.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kWindowWidth = 718;
constexpr int kWindowHeight = 461;
constexpr double kMaxLifetimeSeconds = 24.0 * 60.0 * 60.0;

// The X server may report no primary output (Xvfb without RandR configuration does), in which
// case the first monitor stands in for it.
GdkMonitor* PrimaryMonitor() {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    return monitor != nullptr ? monitor : gdk_display_get_monitor(display, 0);
}

}  // namespace

GtkWidget* NewFloorWindow(const char* title) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), title);
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
    gtk_widget_set_size_request(window, kWindowWidth, kWindowHeight);
    GdkRectangle work_area;
    gdk_monitor_get_workarea(PrimaryMonitor(), &work_area);
    // A 1920x1080 work area at 0,0 places the 718x461 window at 601,309, since integer division
    // drops the half pixel.
    gtk_window_move(GTK_WINDOW(window), work_area.x + (work_area.width - kWindowWidth) / 2,
                    work_area.y + (work_area.height - kWindowHeight) / 2);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    return window;
}

bool ParseLifetime(const char* text, double& seconds) {
    char* end = nullptr;
    // errno is cleared first because strtod only sets it, on overflow or underflow; "1e999"
    // therefore fails.
    errno = 0;
    seconds = std::strtod(text, &end);
    return errno == 0 && end != text && *end == '\0' && seconds > 0.0 &&
           seconds <= kMaxLifetimeSeconds;
}

void QuitAfter(double seconds) {
    g_timeout_add(
        static_cast<guint>(std::lround(seconds * 1000.0)),
        [](gpointer) -> gboolean {
            gtk_main_quit();
            return G_SOURCE_REMOVE;
        },
        nullptr);
}
