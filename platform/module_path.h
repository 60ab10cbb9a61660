// The full path of the program's own executable file.
#pragma once

#include <string>

#include "platform/wintypes.h"

namespace platform {

// Empty when the path cannot be read.
std::string ModulePathUtf8();

}  // namespace platform

// Writes the path, terminated, into `buffer`; returns its length, or 0 when the path cannot be
// read or does not fit.
DWORD GetModuleFileNameW(HINSTANCE module, LPWSTR buffer, DWORD size);
