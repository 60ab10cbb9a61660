// The memory figures both pages show: total, free and used physical memory in gigabytes, made
// from one reading of the memory status, and the used share the completion page draws.
#pragma once

#include <optional>
#include <string>

#include "platform/framework/wintypes.h"

class CDHtmlDialog;

struct MemoryFigures {
    std::wstring total;
    std::wstring free;
    std::wstring used;
};

// One reading of the physical-memory status: the available memory never exceeds the total.
struct MemorySample {
    DWORDLONG total_bytes;
    DWORDLONG available_bytes;
};

// What each figure shows when the memory status cannot be read: never a number not measured.
inline constexpr wchar_t kUnmeasuredFigure[] = L"--";

// Bytes as gigabytes of 2^30 bytes, rounded to two decimals with halves away from zero and
// written with a full stop whatever the process locale is.
std::wstring FormatGigabytes(double bytes);

// A fresh reading of the memory status; nothing when it cannot be read.
std::optional<MemorySample> SampleMemory();

// The figures of one sample: free is the available memory, used the total less it; "--" for
// each without a sample.
MemoryFigures FiguresOf(const std::optional<MemorySample>& sample);

// The used share of the total, (total - available) / total, as a decimal fraction with six
// decimals and a full stop whatever the locale is; "--" without a sample.
std::wstring FormatUsedShare(const std::optional<MemorySample>& sample);

// Writes the figures into the page elements "totalmem", "freemem" and "usedmem".
void WriteFiguresInto(CDHtmlDialog& window, const MemoryFigures& figures);
