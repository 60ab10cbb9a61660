// A window's timers, keyed by identifier and owned by the window that sets them: periodic,
// re-setting replaces and restarts, killing a missing timer does nothing. Each tick re-arms from
// the moment it fires, so ticks never pile up while the thread is busy, and it is delivered
// through whatever message loop runs, nested modal loops included.
#pragma once

#include <functional>
#include <map>

#include "platform/backend.h"
#include "platform/framework/wintypes.h"

namespace platform {

class WindowTimers {
  public:
    // `tick` gets the identifier of each timer that fires.
    explicit WindowTimers(std::function<void(UINT_PTR id)> tick) : tick_(std::move(tick)) {}
    WindowTimers(const WindowTimers&) = delete;
    WindowTimers& operator=(const WindowTimers&) = delete;
    ~WindowTimers() { StopAll(); }

    void Start(UINT_PTR id, UINT interval_ms);
    bool Stop(UINT_PTR id);
    void StopAll();
    // The interval of a running timer, 0 when none runs.
    UINT Interval(UINT_PTR id) const;

  private:
    struct Running {
        UINT interval_ms;
        TimerToken pending;
    };

    void Arm(UINT_PTR id, UINT interval_ms);
    void Fire(UINT_PTR id);

    std::function<void(UINT_PTR id)> tick_;
    std::map<UINT_PTR, Running> running_;
};

// The interval of a window's running timer, 0 when none runs or the window is gone.
UINT WindowTimerInterval(HWND window, UINT_PTR id);

}  // namespace platform
