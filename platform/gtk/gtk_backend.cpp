/*
 * Runs the backend's one-shot timers, posted tasks and modal loop on GLib's default main context,
 * and keeps a list of the windows it made so a generic window pointer can be mapped back to its
 * GTK window. Each timer's heap record belongs to its GLib source, whose destroy notifier frees it
 * whether the source fires or is cancelled.
 */
#include "platform/gtk/gtk_backend.h"

#include <gtk/gtk.h>

#include "platform/gtk/native_window.h"

namespace platform::gtk {

struct GtkBackend::Scheduled {
    GtkBackend* backend;
    TimerToken token;
    std::function<void()> fire;
};

std::unique_ptr<NativeWindow> GtkBackend::CreateNativeWindow(const WindowLayout& layout,
                                                             NativeWindowEvents& events) {
    return std::make_unique<GtkNativeWindow>(*this, layout, events);
}

GtkNativeWindow* GtkBackend::WindowOf(const NativeWindow* window) const {
    for (GtkNativeWindow* own : windows_) {
        if (own == window) {
            return own;
        }
    }
    return nullptr;
}

void GtkBackend::Forget(GtkNativeWindow* window) {
    std::erase(windows_, window);
}

// The map entry goes before the callback runs, so the token is no longer cancellable once firing;
// G_SOURCE_REMOVE then makes GLib call the notifier that deletes the record.
int GtkBackend::FireScheduled(void* data) {
    auto* scheduled = static_cast<Scheduled*>(data);
    scheduled->backend->pending_sources_.erase(scheduled->token);
    scheduled->fire();
    return G_SOURCE_REMOVE;
}

// Tokens start at 1 and only grow, so a later timer never reuses a cancelled one's token.
TimerToken GtkBackend::ScheduleOnce(unsigned milliseconds, std::function<void()> fire) {
    const TimerToken token = next_token_++;
    auto* scheduled = new Scheduled{this, token, std::move(fire)};
    pending_sources_[token] =
        g_timeout_add_full(G_PRIORITY_DEFAULT, milliseconds, FireScheduled, scheduled,
                           [](void* data) { delete static_cast<Scheduled*>(data); });
    return token;
}

void GtkBackend::Cancel(TimerToken token) {
    auto found = pending_sources_.find(token);
    if (found != pending_sources_.end()) {
        g_source_remove(found->second);
        pending_sources_.erase(found);
    }
}

// The task runs once at idle, and the notifier frees its heap copy afterwards.
void GtkBackend::Post(std::function<void()> task) {
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](void* data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(task)),
        [](void* data) { delete static_cast<std::function<void()>*>(data); });
}

// Blocks on each iteration until something arrives; done is checked only between iterations, so a
// handler reached from one must set it.
void GtkBackend::RunModalLoop(const bool& done) {
    while (!done) {
        g_main_context_iteration(nullptr, TRUE);
    }
}

}  // namespace platform::gtk
