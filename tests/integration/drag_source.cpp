#include "drag_source.h"

// Before the X headers, whose macros (None, Bool) would break the test framework it includes.
#include "gtk_harness.h"

#include <X11/extensions/XTest.h>

namespace harness {

namespace {

enum Offered : guint { kUriList, kText };

// Out of the way of the program's windows, which are centred on the screen.
constexpr int kSourceX = 1160;
constexpr int kSourceY = 900;
constexpr int kSourceSize = 80;
constexpr int kMotionSteps = 12;

void PointerTo(Display* pointer, int x, int y) {
    XTestFakeMotionEvent(pointer, -1, x, y, CurrentTime);
    XSync(pointer, False);
    PumpFor(40);
}

}  // namespace

DragSource::DragSource()
    : group_(gtk_window_group_new()), window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)) {
    // A window group of its own, so that the program's modal run does not hold its input.
    gtk_window_group_add_window(group_, GTK_WINDOW(window_));
    gtk_window_set_title(GTK_WINDOW(window_), "drag source");
    gtk_window_set_default_size(GTK_WINDOW(window_), kSourceSize, kSourceSize);
    gtk_window_move(GTK_WINDOW(window_), kSourceX, kSourceY);
    GtkWidget* area = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(window_), area);
    const GtkTargetEntry offered[] = {
        {const_cast<gchar*>("text/uri-list"), 0, kUriList},
        {const_cast<gchar*>("UTF8_STRING"), 0, kText},
        {const_cast<gchar*>("text/plain;charset=utf-8"), 0, kText},
    };
    gtk_drag_source_set(
        area, GDK_BUTTON1_MASK, offered, G_N_ELEMENTS(offered),
        static_cast<GdkDragAction>(GDK_ACTION_COPY | GDK_ACTION_MOVE | GDK_ACTION_LINK));
    g_signal_connect(area, "drag-data-get", G_CALLBACK(OnDataGet), this);
    g_signal_connect(area, "drag-begin",
                     G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gpointer self) {
                         ++static_cast<DragSource*>(self)->drags_begun_;
                     }),
                     this);
    g_signal_connect(area, "drag-end", G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gpointer self) {
                         ++static_cast<DragSource*>(self)->drags_ended_;
                     }),
                     this);
    // A drop nobody takes ends at once, without the drag icon's slide back.
    g_signal_connect(area, "drag-failed",
                     G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkDragResult, gpointer self) {
                         static_cast<DragSource*>(self)->refused_ = true;
                         return TRUE;
                     }),
                     this);
    gtk_widget_show_all(window_);
    WaitUntil([this] { return gtk_widget_get_mapped(window_); });
}

DragSource::~DragSource() {
    gtk_widget_destroy(window_);
    g_object_unref(group_);
}

void DragSource::OnDataGet(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint info, guint,
                           gpointer self) {
    const std::string& payload = static_cast<DragSource*>(self)->payload_;
    if (info == kUriList) {
        gchar* uris[] = {const_cast<gchar*>(payload.c_str()), nullptr};
        gtk_selection_data_set_uris(data, uris);
    } else {
        gtk_selection_data_set_text(data, payload.c_str(), -1);
    }
}

DragSource::Drop DragSource::DragOnto(GtkWidget* target, const std::string& payload) {
    payload_ = payload;
    refused_ = false;
    GtkWidget* top = gtk_widget_get_toplevel(target);
    int origin_x = 0, origin_y = 0, to_x = 0, to_y = 0;
    gdk_window_get_origin(gtk_widget_get_window(top), &origin_x, &origin_y);
    gtk_widget_translate_coordinates(target, top, gtk_widget_get_allocated_width(target) / 2,
                                     gtk_widget_get_allocated_height(target) / 2, &to_x, &to_y);
    to_x += origin_x;
    to_y += origin_y;
    int from_x = 0, from_y = 0;
    gdk_window_get_origin(gtk_widget_get_window(window_), &from_x, &from_y);
    from_x += kSourceSize / 2;
    from_y += kSourceSize / 2;

    const int begun = drags_begun_;
    const int ended = drags_ended_;
    // A pointer of its own, on a connection of its own, as another program's user would move it.
    Display* pointer = XOpenDisplay(nullptr);
    if (pointer == nullptr) {
        return Drop::kNotMade;
    }
    PointerTo(pointer, from_x, from_y);
    XTestFakeButtonEvent(pointer, 1, True, CurrentTime);
    XSync(pointer, False);
    PumpFor(40);
    for (int step = 1; step <= kMotionSteps; ++step) {
        PointerTo(pointer, from_x + (to_x - from_x) * step / kMotionSteps,
                  from_y + (to_y - from_y) * step / kMotionSteps);
    }
    // The target learns of the drag over it before the drop.
    PointerTo(pointer, to_x + 1, to_y + 1);
    PumpFor(200);
    XTestFakeButtonEvent(pointer, 1, False, CurrentTime);
    XSync(pointer, False);
    XCloseDisplay(pointer);
    if (!WaitUntil([&] { return drags_begun_ > begun && drags_ended_ > ended; }, 5000)) {
        return Drop::kNotMade;
    }
    return refused_ ? Drop::kRefused : Drop::kTaken;
}

}  // namespace harness
