// The artwork's SVG drawings, rendered by librsvg.
#pragma once

#include <string>

#include "formats/image.h"

namespace resource_compiler {

struct PixelSize {
    int width;
    int height;
};

// The size a drawing gives itself, in pixels.
PixelSize SizeOfDrawing(const std::string& path);

// The drawing scaled to fill width x height pixels.
formats::Image RenderDrawing(const std::string& path, int width, int height);

}  // namespace resource_compiler
