/*
 * Turns an icon's image list into an IconGroup in two steps: ReadIconImageList checks each line
 * and resolves its drawing and palette against the list's folder, then BuildIcon renders each
 * drawing as a square of its size and encodes it as PNG, a 32-bit bitmap, or a bitmap reduced to
 * the palette, keeping the list's order.
 */
#include "icon_images.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "formats/icon_bitmap.h"
#include "formats/png.h"
#include "palette.h"
#include "svg_drawing.h"

namespace resource_compiler {

namespace {

IconImageSource ReadLine(const std::string& line, const std::filesystem::path& folder) {
    std::istringstream words(line);
    IconImageSource source{};
    std::string storage;
    std::string drawing;
    std::string palette;
    std::string extra;
    words >> source.size >> storage >> drawing >> palette >> extra;
    source.is_png = storage == "png";
    // std::atoi gives 0 for a word that is not a number, which the check below rejects.
    source.bit_count = source.is_png ? 32 : std::atoi(storage.c_str());
    const bool indexed = source.bit_count == 4 || source.bit_count == 8;
    // A palette is required for 4 and 8 bits and refused otherwise, so "48 4 a.svg" and "48 32
    // a.svg b.gpl" both fail, as does any fifth word.
    if (!extra.empty() || drawing.empty() || source.size < 1 || source.size > 256 ||
        (!source.is_png && !indexed && source.bit_count != 32) || indexed == palette.empty()) {
        throw std::runtime_error("not an image: " + line);
    }
    source.drawing = (folder / drawing).string();
    if (indexed) {
        source.palette = (folder / palette).string();
    }
    return source;
}

}  // namespace

std::vector<IconImageSource> ReadIconImageList(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error(path + ": cannot be read");
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::vector<IconImageSource> sources;
    for (std::string line; std::getline(file, line);) {
        // Only a # in the first column marks a comment; an indented one fails to read as a size
        // and is rejected as not an image.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') {
            continue;
        }
        try {
            sources.push_back(ReadLine(line, folder));
        } catch (const std::exception& error) {
            throw std::runtime_error(path + ": " + error.what());
        }
    }
    // A list with no image lines is an error, not an empty icon.
    if (sources.empty()) {
        throw std::runtime_error(path + ": no images");
    }
    return sources;
}

formats::IconGroup BuildIcon(const std::vector<IconImageSource>& sources) {
    formats::IconGroup icon;
    for (const IconImageSource& source : sources) {
        const formats::Image rendering = RenderDrawing(source.drawing, source.size, source.size);
        std::string data;
        if (source.is_png) {
            data = formats::WritePng(rendering);
        } else if (source.bit_count == 32) {
            data = formats::WriteIconBitmap(rendering);
        } else {
            data = formats::WriteIconBitmap(ReduceColours(
                rendering, ReadPalette(source.palette, source.bit_count), source.bit_count));
        }
        icon.images.push_back(
            {source.size, source.size, source.bit_count, source.is_png, std::move(data)});
    }
    return icon;
}

}  // namespace resource_compiler
