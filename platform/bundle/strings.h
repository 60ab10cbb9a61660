// The program's strings, each a UTF-8 text in the resource bundle at /STRING/<number>.
#pragma once

#include "platform/framework/wintypes.h"

// Copies string `id` into `buffer`, cut to `buffer_size` - 1 characters and terminated; the
// number of characters copied, 0 when there is no such string or no room.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int buffer_size);
