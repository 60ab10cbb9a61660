// The command lines of the measuring tools: "--name value" options, then a colour, then the
// command to measure after an optional "--".
#pragma once

#include <functional>
#include <optional>
#include <string>

// A point of the screen, given relative to its centre.
struct ScreenPoint {
    int dx = 0;
    int dy = 0;
};

// "DX,DY".
bool ParseScreenPoint(const char* text, ScreenPoint& point);
// A whole decimal number, at least `least`.
bool ParseCount(const char* text, long least, long& value);

struct MeasuredCommand {
    std::string colour;
    char** command = nullptr;
};

// Hands each option to `take_option`, which answers whether it understood it; nothing when an
// option is not understood or the colour or the command is missing.
std::optional<MeasuredCommand> ParseMeasuredCommand(
    int argc, char** argv,
    const std::function<bool(const char* name, const char* value)>& take_option);
