// The colours of the three blocks, shared by the drawing and by the palettes of the images
// with few colours.
#pragma once

#include "drawing/colour.h"

namespace about_icon {

using drawing::Rgb;

// From the darkest to the lightest: the edges, the side face, the front face, the top face.
struct BlockColours {
    Rgb edge;
    Rgb shade;
    Rgb base;
    Rgb light;
};

constexpr BlockColours kRedBlock{
    {0.40, 0.02, 0.03}, {0.68, 0.06, 0.06}, {0.90, 0.16, 0.13}, {1.00, 0.52, 0.44}};
constexpr BlockColours kGreenBlock{
    {0.02, 0.28, 0.06}, {0.07, 0.50, 0.12}, {0.20, 0.72, 0.20}, {0.62, 0.93, 0.46}};
constexpr BlockColours kBlueBlock{
    {0.03, 0.09, 0.40}, {0.07, 0.24, 0.68}, {0.16, 0.45, 0.92}, {0.54, 0.76, 1.00}};

constexpr Rgb kLetterColour{1.0, 1.0, 1.0};

}  // namespace about_icon
