// A window of the test's own that offers a payload for dragging, as a URI list and as text,
// as any other program's window can, and drags it with the server's test pointer as a user
// would: press on it, move onto the target, release.
#pragma once

#include <gtk/gtk.h>

#include <string>

namespace harness {

class DragSource {
  public:
    DragSource();
    ~DragSource();
    DragSource(const DragSource&) = delete;
    DragSource& operator=(const DragSource&) = delete;

    enum class Drop {
        kNotMade,  // the drag did not start or did not end
        kTaken,    // a window under the pointer took the drop
        kRefused,  // no window under the pointer would take it
    };
    // Drags `payload` onto the middle of `target` and drops it there.
    Drop DragOnto(GtkWidget* target, const std::string& payload);

  private:
    static void OnDataGet(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint info, guint,
                          gpointer self);

    GtkWindowGroup* group_;
    GtkWidget* window_;
    std::string payload_;
    int drags_begun_ = 0;
    int drags_ended_ = 0;
    bool refused_ = false;
};

}  // namespace harness
