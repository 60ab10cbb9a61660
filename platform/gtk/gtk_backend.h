// The real backend: GTK windows, WebKitGTK pages, GLib's main loop and clock, /proc/meminfo.
#pragma once

#include <map>
#include <vector>

#include "platform/backend.h"

namespace platform::gtk {

class GtkNativeWindow;

class GtkBackend final : public Backend {
  public:
    std::unique_ptr<NativeWindow> CreateNativeWindow(const WindowLayout& layout,
                                                     NativeWindowEvents& events) override;
    TimerToken ScheduleOnce(unsigned milliseconds, std::function<void()> fire) override;
    void Cancel(TimerToken token) override;
    void Post(std::function<void()> task) override;
    void RunModalLoop(const bool& done) override;

    // The backend's own window that `window` is, or null for any other.
    GtkNativeWindow* WindowOf(const NativeWindow* window) const;
    // Windows put themselves on the record when made and take themselves off when they go.
    void Remember(GtkNativeWindow* window) { windows_.push_back(window); }
    void Forget(GtkNativeWindow* window);

  private:
    struct Scheduled;
    static int FireScheduled(void* scheduled);

    std::map<TimerToken, unsigned> pending_sources_;
    std::vector<GtkNativeWindow*> windows_;
    TimerToken next_token_ = 1;
};

}  // namespace platform::gtk
