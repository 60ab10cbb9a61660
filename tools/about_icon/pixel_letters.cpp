/*
 * Draws the blocks' letters as unit squares on whole pixels, from glyph bitmaps of two heights:
 * five rows three wide, or six rows four or five wide. PixelLetterPath picks the set by the inner
 * size, and Pick picks the letter within it. GlyphPath then centres the glyph and adds one 1 x 1
 * rectangle for each '#'.
 */
#include "pixel_letters.h"

#include <array>
#include <string_view>

namespace about_icon {

namespace {

// '#' marks a pixel of the letter.
constexpr std::array<std::string_view, 5> kQ5 = {".#.", "#.#", "#.#", "##.", ".##"};
constexpr std::array<std::string_view, 5> kL5 = {"#..", "#..", "#..", "#..", "###"};
constexpr std::array<std::string_view, 5> kB5 = {"##.", "#.#", "##.", "#.#", "##."};

constexpr std::array<std::string_view, 6> kQ6 = {".###.", "#...#", "#...#",
                                                 "#.#.#", "#..#.", ".##.#"};
constexpr std::array<std::string_view, 6> kL6 = {"#...", "#...", "#...", "#...", "#...", "####"};
constexpr std::array<std::string_view, 6> kB6 = {"###.", "#..#", "###.", "#..#", "#..#", "###."};

template <std::size_t kRows>
const std::array<std::string_view, kRows>& Pick(Letter letter,
                                                const std::array<std::string_view, kRows>& q,
                                                const std::array<std::string_view, kRows>& l,
                                                const std::array<std::string_view, kRows>& b) {
    switch (letter) {
        case Letter::Q:
            return q;
        case Letter::L:
            return l;
        case Letter::B:
            return b;
    }
    // Reached only for a value outside the three enumerators.
    return q;
}

template <std::size_t kRows>
void GlyphPath(cairo_t* cr, const std::array<std::string_view, kRows>& glyph, int left, int top,
               int inner_size) {
    // Integer division sends an odd spare toward the top left. For example, a 3-wide glyph in an
    // inner size of 6 starts at left + 1, leaving one free column on the left and two on the
    // right.
    const int x0 = left + (inner_size - static_cast<int>(glyph[0].size())) / 2;
    const int y0 = top + (inner_size - static_cast<int>(kRows)) / 2;
    for (std::size_t row = 0; row < kRows; ++row) {
        for (std::size_t column = 0; column < glyph[row].size(); ++column) {
            if (glyph[row][column] == '#') {
                // Whole-number corners keep each square exactly on one pixel, so filling it paints
                // that pixel solid with no antialiased edge.
                cairo_rectangle(cr, x0 + static_cast<int>(column), y0 + static_cast<int>(row), 1,
                                1);
            }
        }
    }
}

}  // namespace

void PixelLetterPath(cairo_t* cr, Letter letter, int left, int top, int inner_size) {
    // At 8 pixels the six-row glyph leaves (8 - 6) / 2 = 1 free row above and below; below 8 the
    // five-row glyph is used.
    if (inner_size >= 8) {
        GlyphPath(cr, Pick(letter, kQ6, kL6, kB6), left, top, inner_size);
    } else {
        GlyphPath(cr, Pick(letter, kQ5, kL5, kB5), left, top, inner_size);
    }
}

}  // namespace about_icon
