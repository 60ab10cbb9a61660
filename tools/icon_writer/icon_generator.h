// The command line every icon generator has: one argument, the icon file to write.
#pragma once

#include <functional>
#include <vector>

#include "icon_writer/ico_file.h"

namespace icon_writer {

// Writes the icon file of the images `make_images` returns to the path in argv[1]. Returns the
// exit status: 0 when written, 1 when making or writing it failed (said on stderr, starting with
// `program`, with no file left behind), 2 for a wrong command line.
int RunIconGenerator(int argc, char** argv, const char* program,
                     const std::function<std::vector<IcoImage>()>& make_images);

}  // namespace icon_writer
