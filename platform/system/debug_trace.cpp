/*
 * Writes each trace text to standard error as UTF-8 with a newline, flushing at once.
 */
#include "platform/system/debug_trace.h"

#include <cstdio>

#include "platform/system/text.h"

void AfxTraceLine(LPCWSTR text) {
    const std::string line = platform::ToUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}
