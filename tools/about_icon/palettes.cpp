/*
 * Builds both palettes from the block colours, whose channels run from 0 to 1 and are rounded to
 * bytes by Channel. The 16-entry palette is four greys then four shades per block. The 256-entry
 * one is a 216-colour cube, sixteen greys and an eight-step ramp per block, so 216 + 16 + 24 =
 * 256.
 */
#include "palettes.h"

#include <cmath>

#include "block_colours.h"

namespace about_icon {

namespace {

using drawing::Mix;

std::uint8_t Channel(double value) {
    return static_cast<std::uint8_t>(std::lround(value * 255.0));
}

icon_writer::PaletteColour Colour(Rgb c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b)};
}

icon_writer::PaletteColour Grey(int level) {
    const auto v = static_cast<std::uint8_t>(level);
    return {v, v, v};
}

constexpr BlockColours kBlocks[] = {kRedBlock, kGreenBlock, kBlueBlock};

}  // namespace

Palette SixteenColours() {
    Palette palette{Grey(0), Grey(255), Grey(64), Grey(192)};
    for (const BlockColours& block : kBlocks) {
        for (Rgb shade : {block.edge, block.shade, block.base, block.light}) {
            palette.push_back(Colour(shade));
        }
    }
    return palette;
}

Palette TwoHundredFiftySixColours() {
    Palette palette;
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                palette.push_back({static_cast<std::uint8_t>(51 * r),
                                   static_cast<std::uint8_t>(51 * g),
                                   static_cast<std::uint8_t>(51 * b)});
            }
        }
    }
    // Greys between the cube's own six.
    for (int i = 0; i < 16; ++i) {
        // The levels run 8, 24, … 248, offset from the cube's steps of 51.
        palette.push_back(Grey(8 + 16 * i));
    }
    // Each block's shades from its edges to a tint of its top, for the faces' gradients.
    for (const BlockColours& block : kBlocks) {
        const Rgb steps[] = {block.edge, block.shade, block.base, block.light, {1, 1, 1}};
        for (int i = 0; i < 8; ++i) {
            // Each step moves half a stop: i = 3 gives position 1.5, halfway from shade to base. i
            // = 7 gives halfway from light to white, so white itself never enters and from + 1
            // stays within the five stops.
            const double position = i / 2.0;
            const int from = static_cast<int>(position);
            palette.push_back(Colour(Mix(steps[from], steps[from + 1], position - from)));
        }
    }
    return palette;
}

}  // namespace about_icon
