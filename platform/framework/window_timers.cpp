#include "platform/framework/window_timers.h"

#include "platform/framework/wnd.h"

namespace platform {

namespace {

// The shortest interval a window timer runs at, so a zero interval cannot spin the loop.
constexpr UINT kShortestInterval = 10;

}  // namespace

void WindowTimers::Start(UINT_PTR id, UINT interval_ms) {
    Stop(id);
    Arm(id, interval_ms < kShortestInterval ? kShortestInterval : interval_ms);
}

bool WindowTimers::Stop(UINT_PTR id) {
    auto found = running_.find(id);
    if (found == running_.end()) {
        return false;
    }
    ActiveBackend().Cancel(found->second.pending);
    running_.erase(found);
    return true;
}

void WindowTimers::StopAll() {
    for (const auto& [id, running] : running_) {
        ActiveBackend().Cancel(running.pending);
    }
    running_.clear();
}

UINT WindowTimers::Interval(UINT_PTR id) const {
    auto found = running_.find(id);
    return found == running_.end() ? 0 : found->second.interval_ms;
}

void WindowTimers::Arm(UINT_PTR id, UINT interval_ms) {
    const TimerToken token = ActiveBackend().ScheduleOnce(interval_ms, [this, id] { Fire(id); });
    running_[id] = Running{interval_ms, token};
}

// The tick may destroy the window, and these timers with it, so nothing here follows it.
void WindowTimers::Fire(UINT_PTR id) {
    Arm(id, running_.at(id).interval_ms);
    tick_(id);
}

UINT WindowTimerInterval(HWND window, UINT_PTR id) {
    return IsWindow(window) ? window->TimerInterval(id) : 0;
}

}  // namespace platform
