// Named mutexes, one per logon: an abstract Unix socket whose name holds the user id, and where
// the user's D-Bus session bus answers, also a name on it, taken without queueing. Where the
// login session is known (XDG_SESSION_ID), both names hold it too; elsewhere they are the
// user's. The kernel and the bus release them when the process ends, and no file is written.
#pragma once

#include "platform/framework/wintypes.h"

// The mutex is only named here; WaitForSingleObject takes it.
HANDLE CreateMutexW(void* security_attributes, BOOL initial_owner, LPCWSTR name);
// With a time-out of 0: WAIT_OBJECT_0 when taken, WAIT_TIMEOUT when another process of this
// user holds it, WAIT_FAILED when it can be neither taken nor found held.
DWORD WaitForSingleObject(HANDLE handle, DWORD timeout_ms);
BOOL ReleaseMutex(HANDLE handle);
