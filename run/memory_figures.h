// The three figures the main page shows: total, free and used physical memory in gigabytes.
#pragma once

#include <string>

#include "platform/wintypes.h"

struct MemoryFigures {
    std::wstring total;
    std::wstring free;
    std::wstring used;
};

// What each figure shows when the memory status cannot be read: never a number not measured.
inline constexpr wchar_t kUnmeasuredFigure[] = L"--";

// Bytes as gigabytes of 2^30 bytes, rounded to two decimals with halves away from zero and
// written with a full stop whatever the process locale is.
std::wstring FormatGigabytes(double bytes);

// The figures of one sample: free is the available memory, used the total less it.
MemoryFigures FiguresOfSample(DWORDLONG total_bytes, DWORDLONG available_bytes);

// The figures of a fresh sample of the memory status; "--" for each when it cannot be read.
MemoryFigures MeasureMemoryFigures();
