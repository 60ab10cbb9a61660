// Window timers keyed by (window, identifier): periodic, re-setting replaces and restarts,
// killing a missing timer does nothing. Each tick re-arms from the moment it fires, so ticks
// never pile up while the thread is busy, and it is delivered through whatever message loop
// runs, nested modal loops included.
#pragma once

#include "platform/wintypes.h"

namespace platform {

void StartWindowTimer(HWND window, UINT_PTR id, UINT interval_ms);
bool StopWindowTimer(HWND window, UINT_PTR id);
void StopAllWindowTimers(HWND window);
// The interval of a running timer, 0 when none runs.
UINT WindowTimerInterval(HWND window, UINT_PTR id);

}  // namespace platform
