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

#include <cstdio>

#include "floor_window.h"

namespace {

constexpr char kMarkerStyle[] = "#marker { background-color: #0099cc; color: #ffffff; }";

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

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);

    double lifetime_seconds = kDefaultLifetimeSeconds;
    if (argc > 2 || (argc == 2 && !ParseLifetime(argv[1], lifetime_seconds))) {
        std::fprintf(stderr, "usage: %s [lifetime-seconds]  (default %.0f s)\n", argv[0],
                     kDefaultLifetimeSeconds);
        return 2;
    }

    GtkWidget* window = NewFloorWindow("Toolkit floor");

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
    QuitAfter(lifetime_seconds);
    gtk_main();
    return 0;
}
