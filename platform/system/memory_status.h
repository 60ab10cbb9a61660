// The physical-memory status, as the kernel reports it in /proc/meminfo, or as a source of the
// caller's own gives it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/framework/wintypes.h"

namespace platform {

struct PhysicalMemory {
    DWORDLONG total_bytes;
    DWORDLONG available_bytes;
};

// MemTotal and MemAvailable of a meminfo text; nothing when either is missing or malformed.
// A reading's total is never zero and its available memory never exceeds the total.
std::optional<PhysicalMemory> ParseMeminfo(std::string_view text);

// The kernel's reading.
std::optional<PhysicalMemory> ReadSystemMemory();

// Where the memory status comes from when it is not the kernel: the tests' scripted samples.
// Its readings keep the promise of ParseMeminfo's.
class MemorySource {
  public:
    virtual ~MemorySource() = default;
    virtual std::optional<PhysicalMemory> Read() = 0;
};

// The source stays the caller's; pass null to read the kernel again.
void InstallMemorySource(MemorySource* source);

// The installed source's reading, or the kernel's.
std::optional<PhysicalMemory> ReadMemory();

}  // namespace platform

// Fills the physical figures (total, available, load); fails unless dwLength is 64.
BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status);
