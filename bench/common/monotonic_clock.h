#pragma once

#include <time.h>

#include <cstdint>

// CLOCK_MONOTONIC is shared by all processes, so a reading taken in the child just before exec
// can be compared with readings taken in the parent.
inline std::int64_t monotonic_ns() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}
