/*
 * Reads the physical-memory figures from /proc/meminfo text, or from a source installed in its
 * place, and fills a MEMORYSTATUSEX from them. ParseMeminfo finds MemTotal and MemAvailable and
 * turns each from kB into bytes. ReadMemory uses the installed source when one is set and the
 * kernel otherwise, and GlobalMemoryStatusEx derives the load percentage from its reading.
 */
#include "platform/system/memory_status.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>


namespace platform {

namespace {

// The value of one "Name:   1234 kB" line in bytes.
std::optional<DWORDLONG> FieldInBytes(std::string_view text, std::string_view name) {
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        // Start moves past the newline even on the last line, which ends the loop.
        start = end + 1;
        // The name must be followed directly by ':', so a longer field name that begins with it is
        // skipped.
        if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') {
            continue;
        }
        line.remove_prefix(name.size() + 1);
        while (!line.empty() && line.front() == ' ') {
            line.remove_prefix(1);
        }
        DWORDLONG kibibytes = 0;
        const auto [rest, error] =
            std::from_chars(line.data(), line.data() + line.size(), kibibytes);
        // Only spaces, then digits, then exactly " kB" are accepted, and a count whose bytes would
        // overflow is refused. Example: "MemTotal:  16384 kB" gives 16777216 bytes.
        if (error != std::errc{} || std::string_view(rest, line.data() + line.size()) != " kB" ||
            kibibytes > ~DWORDLONG{0} / 1024) {
            return std::nullopt;
        }
        return kibibytes * 1024;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PhysicalMemory> ParseMeminfo(std::string_view text) {
    const auto total = FieldInBytes(text, "MemTotal");
    const auto available = FieldInBytes(text, "MemAvailable");
    if (!total || !available || *total == 0) {
        return std::nullopt;
    }
    // The kernel's estimate can run past the total on some machines; available memory never
    // exceeds what there is.
    return PhysicalMemory{*total, *available < *total ? *available : *total};
}

std::optional<PhysicalMemory> ReadSystemMemory() {
    std::ifstream file("/proc/meminfo");
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseMeminfo(text.str());
}

namespace {

// Null means the kernel is read, and the pointer is never owned here.
MemorySource* installed_source = nullptr;

}  // namespace

void InstallMemorySource(MemorySource* source) {
    installed_source = source;
}

std::optional<PhysicalMemory> ReadMemory() {
    return installed_source != nullptr ? installed_source->Read() : ReadSystemMemory();
}

}  // namespace platform

BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status) {
    // The caller sets dwLength to the struct size beforehand, and any other value fails.
    if (status == nullptr || status->dwLength != sizeof(MEMORYSTATUSEX)) {
        return FALSE;
    }
    const std::optional<platform::PhysicalMemory> memory = platform::ReadMemory();
    if (!memory) {
        return FALSE;
    }
    // The struct is zeroed so that unfilled fields read 0, and dwLength is put back.
    const DWORD length = status->dwLength;
    *status = MEMORYSTATUSEX{};
    status->dwLength = length;
    status->ullTotalPhys = memory->total_bytes;
    status->ullAvailPhys = memory->available_bytes;
    // The load is the used share in whole percent, rounded down, and the total is never zero by
    // the readings' promise. Example: a total of 8000 with 2000 available gives 6000 * 100 / 8000
    // = 75.
    status->dwMemoryLoad = static_cast<DWORD>(
        (memory->total_bytes - memory->available_bytes) * 100 / memory->total_bytes);
    return TRUE;
}
