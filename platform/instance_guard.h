// Named mutexes, one per user session: a name on the user's D-Bus session bus, taken without
// queueing; where no session bus answers, an abstract Unix socket whose name holds the user id.
// Either way the kernel or the bus releases the name when the process ends, and no file is
// written.
#pragma once

#include "platform/wintypes.h"

// The mutex is only named here; WaitForSingleObject takes it.
HANDLE CreateMutexW(void* security_attributes, BOOL initial_owner, LPCWSTR name);
// With a time-out of 0: WAIT_OBJECT_0 when taken, WAIT_TIMEOUT when another process of this
// user holds it, WAIT_FAILED when it can be neither taken nor found held.
DWORD WaitForSingleObject(HANDLE handle, DWORD timeout_ms);
BOOL ReleaseMutex(HANDLE handle);
