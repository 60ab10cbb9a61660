// The real backend: GTK windows, WebKitGTK pages, GLib's main loop and clock, /proc/meminfo.
#pragma once

#include <map>

#include "platform/backend.h"

namespace platform::gtk {

class GtkBackend final : public Backend {
  public:
    std::unique_ptr<NativeWindow> CreateNativeWindow(const WindowLayout& layout,
                                                     NativeWindowEvents& events) override;
    std::unique_ptr<PageView> CreatePageView(NativeWindow& host, PageEvents& events) override;
    TimerToken ScheduleOnce(unsigned milliseconds, std::function<void()> fire) override;
    void Cancel(TimerToken token) override;
    void Post(std::function<void()> task) override;
    void RunModalLoop(const bool& done) override;
    bool ReadMemoryStatus(DWORDLONG& total_bytes, DWORDLONG& available_bytes) override;

  private:
    struct Scheduled;
    static int FireScheduled(void* scheduled);

    std::map<TimerToken, unsigned> pending_sources_;
    TimerToken next_token_ = 1;
};

}  // namespace platform::gtk
