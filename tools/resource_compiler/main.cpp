// resource_compiler: makes the program's binary resources at build time, from the texts and
// the SVG artwork under resources/.
//
//   resource_compiler dialog DESCRIPTION OUTPUT     a dialog template
//   resource_compiler version DESCRIPTION OUTPUT    the version block
//   resource_compiler bitmap DRAWING.svg OUTPUT     a 24-bit bitmap file of the drawing's size
//   resource_compiler png DRAWING.svg OUTPUT        an RGBA PNG of the drawing's size
//   resource_compiler icon LIST OUTPUT              an icon file of the images LIST names
//   resource_compiler desktop-icons LIST DIR NAME   DIR/<n>x<n>/apps/NAME.png for each size
//                                                   LIST gives as PNG or 32 bits a pixel
#include <cstdio>
#include <exception>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "dialog_description.h"
#include "formats/bitmap_file.h"
#include "formats/dialog_template.h"
#include "formats/icon_file.h"
#include "formats/png.h"
#include "formats/version_block.h"
#include "icon_images.h"
#include "output_file.h"
#include "svg_drawing.h"
#include "version_description.h"

namespace resource_compiler {
namespace {

using Arguments = std::span<char* const>;

// What `read` makes of the description in the file at `path`; its faults name the file.
template <class Read>
auto ReadDescription(const std::string& path, Read read) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error(path + ": cannot be read");
    }
    try {
        return read(in);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

formats::Image RenderAtOwnSize(const std::string& drawing) {
    const PixelSize size = SizeOfDrawing(drawing);
    return RenderDrawing(drawing, size.width, size.height);
}

void CompileDialog(Arguments args) {
    WriteOutputFile(args[1], formats::WriteDialogTemplate(
                                 ReadDescription(args[0], ReadDialogDescription)));
}

void CompileVersion(Arguments args) {
    WriteOutputFile(args[1], formats::WriteVersionBlock(
                                 ReadDescription(args[0], ReadVersionDescription)));
}

void CompileBitmap(Arguments args) {
    const formats::Image image = RenderAtOwnSize(args[0]);
    for (const formats::Rgba& p : image.pixels) {
        if (p.a != 255) {
            throw std::runtime_error(std::string(args[0]) +
                                     ": a bitmap keeps no transparency, so its drawing must "
                                     "cover every pixel opaque");
        }
    }
    WriteOutputFile(args[1], formats::WriteBitmapFile(image));
}

void CompilePng(Arguments args) {
    WriteOutputFile(args[1], formats::WritePng(RenderAtOwnSize(args[0])));
}

void CompileIcon(Arguments args) {
    WriteOutputFile(args[1], formats::WriteIconFile(BuildIcon(ReadIconImageList(args[0]))));
}

void CompileDesktopIcons(Arguments args) {
    const std::string folder = args[1];
    const std::string name = args[2];
    for (const IconImageSource& source : ReadIconImageList(args[0])) {
        if (source.bit_count != 32) {
            continue;
        }
        const std::string side = std::to_string(source.size);
        WriteOutputFile(folder + "/" + side + "x" + side + "/apps/" + name + ".png",
                        formats::WritePng(RenderDrawing(source.drawing, source.size, source.size)));
    }
}

struct Command {
    std::string_view name;
    std::size_t arguments;
    void (*run)(Arguments);
};

constexpr Command kCommands[] = {
    {"dialog", 2, CompileDialog}, {"version", 2, CompileVersion},
    {"bitmap", 2, CompileBitmap}, {"png", 2, CompilePng},
    {"icon", 2, CompileIcon},     {"desktop-icons", 3, CompileDesktopIcons},
};

}  // namespace
}  // namespace resource_compiler

int main(int argc, char** argv) {
    using namespace resource_compiler;
    const Arguments all(argv, static_cast<std::size_t>(argc));
    for (const Command& command : kCommands) {
        if (all.size() == command.arguments + 2 && all[1] == command.name) {
            try {
                command.run(all.subspan(2));
                return 0;
            } catch (const std::exception& error) {
                std::fprintf(stderr, "resource_compiler: %s\n", error.what());
                return 1;
            }
        }
    }
    std::fprintf(stderr, "usage: resource_compiler dialog|version|bitmap|png|icon SOURCE OUTPUT\n"
                         "       resource_compiler desktop-icons LIST DIR NAME\n");
    return 2;
}
