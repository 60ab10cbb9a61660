/*
 * Builds periodic window timers on the backend's one-shot callbacks. A map keyed by (window, id)
 * holds each timer's interval and the token of its pending callback; each firing schedules the
 * next callback and then sends WM_TIMER, and stopping cancels the token and removes the entry. An
 * entry exists exactly while a timer runs, which is what WindowTimerInterval reports.
 */
#include "platform/timers.h"

#include <map>
#include <utility>

#include "platform/backend.h"
#include "platform/wnd.h"

namespace platform {

namespace {

struct RunningTimer {
    UINT interval_ms;
    TimerToken pending;
};

using TimerKey = std::pair<HWND, UINT_PTR>;

std::map<TimerKey, RunningTimer>& RunningTimers() {
    static std::map<TimerKey, RunningTimer> timers;
    return timers;
}

// The shortest interval a window timer runs at, so a zero interval cannot spin the loop.
constexpr UINT kShortestInterval = 10;

// Declared ahead because Fire and Arm call each other.
void Arm(const TimerKey& key, UINT interval_ms);

void Fire(const TimerKey& key) {
    auto found = RunningTimers().find(key);
    if (found == RunningTimers().end()) {
        return;
    }
    // Re-arming before the message lets a handler that stops or restarts this timer act on the new
    // token; arming after it would revive a stopped timer or overwrite a new interval.
    Arm(key, found->second.interval_ms);
    key.first->SendMessage(WM_TIMER, key.second, 0);
}

void Arm(const TimerKey& key, UINT interval_ms) {
    const TimerToken token = ActiveBackend().ScheduleOnce(interval_ms, [key] { Fire(key); });
    RunningTimers()[key] = RunningTimer{interval_ms, token};
}

}  // namespace

void StartWindowTimer(HWND window, UINT_PTR id, UINT interval_ms) {
    // Cancels any pending callback, so a restart never leaves two callbacks scheduled for one key.
    StopWindowTimer(window, id);
    Arm({window, id}, interval_ms < kShortestInterval ? kShortestInterval : interval_ms);
}

bool StopWindowTimer(HWND window, UINT_PTR id) {
    auto found = RunningTimers().find({window, id});
    if (found == RunningTimers().end()) {
        return false;
    }
    ActiveBackend().Cancel(found->second.pending);
    RunningTimers().erase(found);
    return true;
}

void StopAllWindowTimers(HWND window) {
    auto& timers = RunningTimers();
    for (auto it = timers.begin(); it != timers.end();) {
        if (it->first.first == window) {
            ActiveBackend().Cancel(it->second.pending);
            // erase returns the next element, keeping the loop valid while it removes entries.
            it = timers.erase(it);
        } else {
            ++it;
        }
    }
}

UINT WindowTimerInterval(HWND window, UINT_PTR id) {
    auto found = RunningTimers().find({window, id});
    return found == RunningTimers().end() ? 0 : found->second.interval_ms;
}

}  // namespace platform
