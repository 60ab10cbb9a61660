// The engine floor: the least a GTK 3 window holding a WebKitGTK view can do to put a page on
// screen. It has the program's window geometry and paints the same marker colour, so the
// start-up benchmark can compare the program against the cost of the engine itself.
// WebKit settings stay at their defaults on purpose: tuning them would lower the floor.
//
//   engine_floor [lifetime-seconds] [--second-view-after MS]
//
// With --second-view-after, it opens a second window with its own view MS after start and
// prints the milliseconds from creating it to its page painted (loaded, then two frames): the
// floor of the completion window's time.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "floor_window.h"

namespace {

constexpr char kPage[] =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Engine floor</title></head>"
    "<body style=\"margin:0;height:100vh;background:#0099cc;color:#ffffff;"
    "font-family:sans-serif\">Engine floor</body></html>";

void serve_floor_page(WebKitURISchemeRequest* request, gpointer) {
    GInputStream* stream = g_memory_input_stream_new_from_data(kPage, sizeof kPage - 1, nullptr);
    webkit_uri_scheme_request_finish(request, stream, sizeof kPage - 1, "text/html");
    g_object_unref(stream);
}

std::int64_t now_us() {
    return g_get_monotonic_time();
}

struct SecondView {
    std::int64_t created_us = 0;
};

void report_second_view_painted(GObject* view, GAsyncResult* result, gpointer data) {
    auto* second = static_cast<SecondView*>(data);
    JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view),
                                                                            result, nullptr);
    std::printf("%.1f\n", static_cast<double>(now_us() - second->created_us) / 1000.0);
    std::fflush(stdout);
    if (value != nullptr) {
        g_object_unref(value);
    }
}

void on_second_view_loaded(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    if (event != WEBKIT_LOAD_FINISHED) {
        return;
    }
    webkit_web_view_call_async_javascript_function(
        view,
        "return new Promise(painted => requestAnimationFrame(() => "
        "requestAnimationFrame(() => painted(1))));",
        -1, nullptr, nullptr, nullptr, nullptr, report_second_view_painted, data);
}

gboolean open_second_view(gpointer data) {
    auto* second = static_cast<SecondView*>(data);
    second->created_us = now_us();
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_widget_set_size_request(window, 601, 321);
    GtkWidget* view = webkit_web_view_new();
    gtk_container_add(GTK_CONTAINER(window), view);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_second_view_loaded), second);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "floor:///");
    gtk_widget_show_all(window);
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);

    double lifetime_seconds = kDefaultLifetimeSeconds;
    long second_view_after_ms = -1;
    constexpr const char* kSecondViewOption = "--second-view-after";
    int at = 1;
    bool understood = true;
    if (at < argc && std::strcmp(argv[at], kSecondViewOption) != 0) {
        understood = ParseLifetime(argv[at++], lifetime_seconds);
    }
    if (understood && at < argc) {
        char* end = nullptr;
        understood = std::strcmp(argv[at], kSecondViewOption) == 0 && at + 1 < argc &&
                     (second_view_after_ms = std::strtol(argv[at + 1], &end, 10)) >= 0 &&
                     *end == '\0';
        at += 2;
    }
    if (!understood || at != argc) {
        std::fprintf(stderr, "usage: %s [lifetime-seconds] [%s MS]  (default %.0f s)\n", argv[0],
                     kSecondViewOption, kDefaultLifetimeSeconds);
        return 2;
    }

    webkit_web_context_register_uri_scheme(webkit_web_context_get_default(), "floor",
                                           serve_floor_page, nullptr, nullptr);

    GtkWidget* window = NewFloorWindow("Engine floor");

    GtkWidget* view = webkit_web_view_new();
    gtk_container_add(GTK_CONTAINER(window), view);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "floor:///");

    gtk_widget_show_all(window);
    static SecondView second;
    if (second_view_after_ms >= 0) {
        g_timeout_add(static_cast<guint>(second_view_after_ms), open_second_view, &second);
    }
    QuitAfter(lifetime_seconds);
    gtk_main();
    return 0;
}
