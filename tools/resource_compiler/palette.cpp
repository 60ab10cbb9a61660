/*
 * Reads a GIMP palette whose colour count must equal 2^bit_count, then maps each pixel of an RGBA
 * image either to the index of its nearest palette colour or, when it is mostly clear, to index 0
 * with a transparency mark. ReduceColours does not check the palette's size itself; ReadPalette is
 * what holds it to the bit depth.
 */
#include "palette.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace resource_compiler {

namespace {

int Distance(const formats::Rgba& p, const formats::PaletteColour& c) {
    const int dr = p.r - c.r;
    const int dg = p.g - c.g;
    const int db = p.b - c.b;
    // Squared distance weighted 2, 4 and 3 for red, green and blue; for example a difference of
    // (10, 0, 5) gives 200 + 0 + 75 = 275.
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

std::uint8_t NearestIndex(const formats::Rgba& p,
                          const std::vector<formats::PaletteColour>& palette) {
    std::size_t best = 0;
    int best_distance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // The strict less-than keeps the first of equally near colours; an empty palette yields
        // index 0.
        if (const int distance = Distance(p, palette[i]); distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

// Blank lines, # comments and the Name and Columns header lines carry no colour.
bool IsHeaderLine(const std::string& line) {
    return line.empty() || line[0] == '#' || line.starts_with("Name:") ||
           line.starts_with("Columns:");
}

}  // namespace

std::vector<formats::PaletteColour> ReadPalette(const std::string& path, int bit_count) {
    std::ifstream file(path);
    std::string line;
    if (!std::getline(file, line) || line != "GIMP Palette") {
        throw std::runtime_error(path + ": not a GIMP palette");
    }
    std::vector<formats::PaletteColour> palette;
    while (std::getline(file, line)) {
        if (IsHeaderLine(line)) {
            continue;
        }
        std::istringstream words(line);
        int r = -1;
        int g = -1;
        int b = -1;
        // Only the first three numbers are read, so a colour's trailing name is ignored; a missing
        // number leaves the stream failed.
        words >> r >> g >> b;
        if (!words || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) {
            throw std::runtime_error(path + ": not a colour: " + line);
        }
        palette.push_back({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                           static_cast<std::uint8_t>(b)});
    }
    // For example 4 bits need exactly 16 colours.
    if (palette.size() != std::size_t{1} << bit_count) {
        throw std::runtime_error(path + ": " + std::to_string(palette.size()) +
                                 " colours, where " + std::to_string(bit_count) +
                                 " bits a pixel need " + std::to_string(1 << bit_count));
    }
    return palette;
}

formats::IndexedImage ReduceColours(const formats::Image& image,
                                    const std::vector<formats::PaletteColour>& palette,
                                    int bit_count) {
    formats::IndexedImage reduced{image.width, image.height, bit_count, palette, {}, {}};
    for (const formats::Rgba& p : image.pixels) {
        // Alpha 128 and above counts as opaque.
        const bool transparent = p.a < 128;
        reduced.transparent.push_back(transparent);
        reduced.indices.push_back(transparent ? 0 : NearestIndex(p, palette));
    }
    return reduced;
}

}  // namespace resource_compiler
