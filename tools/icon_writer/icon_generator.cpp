/*
 * Runs an icon generator's command line: checks for the one argument, builds the images and writes
 * the icon, turning each outcome into an exit status.
 */
#include "icon_writer/icon_generator.h"

#include <cstdio>
#include <exception>

#include "binary_files/write_file.h"

namespace icon_writer {

int RunIconGenerator(int argc, char** argv, const char* program,
                     const std::function<std::vector<IcoImage>()>& make_images) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argc > 0 ? argv[0] : program);
        return 2;
    }
    try {
        return binary_files::WriteFile(argv[1], BuildIco(make_images()), program) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        return 1;
    }
}

}  // namespace icon_writer
