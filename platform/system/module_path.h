// The full path of the program's own executable file.
#pragma once

#include <string>

#include "platform/framework/wintypes.h"

namespace platform {

// The path as it was when the program started (the first call, which the entry point makes);
// empty when it could not be read.
const std::string& ModulePathUtf8();

}  // namespace platform

// Writes the path, terminated, into `buffer`; returns its length, or 0 when the path cannot be
// read or does not fit.
DWORD GetModuleFileNameW(HINSTANCE module, LPWSTR buffer, DWORD size);
