// The toolkit floor: a GTK 3 window of the program's size and position holding three labels,
// with no web engine at all. It is what the window alone costs, so the footprint benchmark can
// show how much of the program's memory is the engine's and how much the toolkit's.
// GTK stays at its defaults on purpose; the only style given is the marker colour behind the
// middle label, which fills the window's middle third across its whole width and so covers the
// point the benchmarks watch (299 px left of and 13 px above the screen's centre: 60 px from
// the window's left edge and 218 px from its top when the window is centred).
//
//   toolkit_floor [lifetime-seconds]

#include <gtk/gtk.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWindowWidth = 718;
constexpr int kWindowHeight = 461;
constexpr double kDefaultLifetimeSeconds = 60.0;
constexpr double kMaxLifetimeSeconds = 24.0 * 60.0 * 60.0;

constexpr char kMarkerStyle[] = "#marker { background-color: #0099cc; color: #ffffff; }";

// The X server may report no primary output (Xvfb without RandR configuration does), in which
// case the first monitor stands in for it.
GdkMonitor* primary_monitor() {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    return monitor != nullptr ? monitor : gdk_display_get_monitor(display, 0);
}

void centre_on_primary_monitor(GtkWindow* window) {
    GdkRectangle work_area;
    gdk_monitor_get_workarea(primary_monitor(), &work_area);
    gtk_window_move(window, work_area.x + (work_area.width - kWindowWidth) / 2,
                    work_area.y + (work_area.height - kWindowHeight) / 2);
}

// The marker label's style, for this label only: the rest of the window keeps the theme's look.
void give_marker_colour(GtkWidget* label) {
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kMarkerStyle, -1, nullptr);
    gtk_widget_set_name(label, "marker");
    gtk_style_context_add_provider(gtk_widget_get_style_context(label),
                                   GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

gboolean quit_main_loop(gpointer) {
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

bool parse_lifetime(const char* text, double& seconds) {
    char* end = nullptr;
    errno = 0;
    seconds = std::strtod(text, &end);
    return errno == 0 && end != text && *end == '\0' && seconds > 0.0 &&
           seconds <= kMaxLifetimeSeconds;
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);

    double lifetime_seconds = kDefaultLifetimeSeconds;
    if (argc > 2 || (argc == 2 && !parse_lifetime(argv[1], lifetime_seconds))) {
        std::fprintf(stderr, "usage: %s [lifetime-seconds]  (default %.0f s)\n", argv[0],
                     kDefaultLifetimeSeconds);
        return 2;
    }

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Toolkit floor");
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
    gtk_widget_set_size_request(window, kWindowWidth, kWindowHeight);
    centre_on_primary_monitor(GTK_WINDOW(window));
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    // Three rows of equal height, each label filling its row.
    GtkWidget* rows = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_set_homogeneous(GTK_BOX(rows), TRUE);
    constexpr const char* kTexts[] = {"Total: 0 MB", "Used: 0 MB", "Free: 0 MB"};
    for (const char* text : kTexts) {
        GtkWidget* label = gtk_label_new(text);
        gtk_box_pack_start(GTK_BOX(rows), label, TRUE, TRUE, 0);
        if (text == kTexts[1]) {
            give_marker_colour(label);
        }
    }
    gtk_container_add(GTK_CONTAINER(window), rows);

    gtk_widget_show_all(window);
    g_timeout_add(static_cast<guint>(std::lround(lifetime_seconds * 1000.0)), quit_main_loop,
                  nullptr);
    gtk_main();
    return 0;
}
