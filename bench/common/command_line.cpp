/*
 * Parses the measuring tools' arguments with strtol, accepting a number only when strtol consumed
 * characters and stopped exactly where the format requires.
 */
#include "command_line.h"

#include <cstdlib>
#include <cstring>

bool ParseScreenPoint(const char* text, ScreenPoint& point) {
    char* end = nullptr;
    point.dx = static_cast<int>(std::strtol(text, &end, 10));
    // For "12,-5", dx becomes 12 with end on the comma, and dy becomes -5 with end on the
    // terminator; "12" and "12,5x" both fail.
    if (end == text || *end != ',') {
        return false;
    }
    const char* second = end + 1;
    point.dy = static_cast<int>(std::strtol(second, &end, 10));
    return end != second && *end == '\0';
}

bool ParseCount(const char* text, long least, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= least;
}

std::optional<MeasuredCommand> ParseMeasuredCommand(
    int argc, char** argv,
    const std::function<bool(const char* name, const char* value)>& take_option) {
    int at = 1;
    // An argument is an option only if it starts with "--" and has more after it, so a lone "--"
    // ends the options; each option consumes the next argument as its value, hence the step of
    // two.
    for (; at < argc && std::strncmp(argv[at], "--", 2) == 0 && argv[at][2] != '\0'; at += 2) {
        if (at + 1 >= argc || !take_option(argv[at], argv[at + 1])) {
            return std::nullopt;
        }
    }
    if (at >= argc) {
        return std::nullopt;
    }
    MeasuredCommand measured;
    measured.colour = argv[at++];
    if (at < argc && std::strcmp(argv[at], "--") == 0) {
        ++at;
    }
    if (at >= argc) {
        return std::nullopt;
    }
    // The command points into argv itself, so it ends at argv's terminating null pointer.
    measured.command = argv + at;
    return measured;
}
