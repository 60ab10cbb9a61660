// The physical-memory status, as the kernel reports it in /proc/meminfo.
#pragma once

#include <optional>
#include <string_view>

#include "platform/wintypes.h"

namespace platform {

struct PhysicalMemory {
    DWORDLONG total_bytes;
    DWORDLONG available_bytes;
};

// MemTotal and MemAvailable of a meminfo text; nothing when either is missing or malformed.
std::optional<PhysicalMemory> ParseMeminfo(std::string_view text);

std::optional<PhysicalMemory> ReadSystemMemory();

}  // namespace platform

// Fills the physical figures (total, available, load); fails unless dwLength is 64.
BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status);
