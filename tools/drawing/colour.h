// Colours as Cairo takes them: red, green and blue from 0 to 1.
#pragma once

#include <cstdint>

namespace drawing {

struct Rgb {
    double r, g, b;
};

// A colour written as 0xRRGGBB.
constexpr Rgb HexColour(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// The colour `t` of the way from `from` to `to`: t = 0 gives `from`, t = 1 gives `to`.
constexpr Rgb Mix(Rgb from, Rgb to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t};
}

constexpr Rgb kWhite{1.0, 1.0, 1.0};
constexpr Rgb kBlack{0.0, 0.0, 0.0};

}  // namespace drawing
