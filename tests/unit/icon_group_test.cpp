/*
 * Checks the program's two icon groups as the platform layer loads them. LoadIconW with a numeric
 * resource id gives a handle whose images record each picture's size, depth, PNG flag and stored
 * bytes. The tests read those bytes through the formats readers, wrapped in a small IconBitmap
 * class, and compare the raw ICON resource's directory entry by entry against kAboutImages. Group
 * 128 is the program icon and group 129 the About picture. Other ids and string names must give no
 * icon, and damaged copies of a raw file must be refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "formats/byte_order.h"
#include "formats/icon_bitmap.h"
#include "formats/icon_file.h"
#include "platform/bundle/icon_group.h"
#include "platform/bundle/resource_bundle.h"

namespace {

// Reads a little-endian value of the given type at byte offset at; it serves as a short name for
// the checks below.
template <class Value>
Value StoredValueAt(std::string_view bytes, std::size_t at) {
    return formats::LittleEndianAt<Value>(bytes, at);
}

// Gives the bytes in one bitmap row, rounded up to a multiple of 4. A 24-pixel row at 4 bits is 96
// bits, so (96 + 31) / 32 × 4 = 12 bytes; its 1-bit mask row is (24 + 31) / 32 × 4 = 4 bytes.
std::size_t PaddedRowBytes(int width, int bit_count) {
    return static_cast<std::size_t>((width * bit_count + 31) / 32 * 4);
}

// One pixel of a bitmap image of an icon, as the icon formats' reader gives it: its colour (a
// palette colour, opaque, for 4 and 8 bits a pixel) and whether the AND mask covers it.
class IconBitmap {
  public:
    struct Pixel {
        int r, g, b, a;
        bool masked;
    };

    // The value() call throws std::bad_optional_access when the bytes do not parse, and gtest
    // reports the exception as a test failure.
    explicit IconBitmap(const formats::IconGroup::Image& image)
        : bitmap_(formats::ReadIconBitmap(image.data).value()) {}

    int PaletteColours() const { return static_cast<int>(bitmap_.palette.size()); }

    // A colour of the palette as 0xRRGGBB.
    std::uint32_t PaletteColour(int index) const {
        // The at() call throws on an index outside the palette. An entry {0x12, 0x34, 0x56} comes
        // out as 0x123456.
        const formats::PaletteColour& c = bitmap_.palette.at(static_cast<std::size_t>(index));
        return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
    }

    Pixel At(int x, int y) const {
        const formats::Rgba& p = bitmap_.colours.At(x, y);
        // Colour and mask are read separately: masked follows the AND mask, not the alpha.
        return {p.r, p.g, p.b, p.a, bitmap_.Masked(x, y)};
    }

  private:
    formats::IconBitmap bitmap_;
};

// The About box's picture: the images of group 129, in their order in the file.
struct AboutImage {
    // Width and height in pixels, since every image is square.
    int size;
    int bit_count;
    bool is_png;
    // The number of palette entries: 2 to the bit count for 4 and 8 bits, and none at 32.
    int palette_colours;
};
// This order must match the file's directory, because the tests index the loaded images and the
// directory entries by the same i.
constexpr AboutImage kAboutImages[] = {
    {48, 4, false, 16},  {32, 4, false, 16},  {24, 4, false, 16},  {16, 4, false, 16},
    {48, 8, false, 256}, {32, 8, false, 256}, {24, 8, false, 256}, {16, 8, false, 256},
    {256, 32, true, 0},  {48, 32, false, 0},  {32, 32, false, 0},  {24, 32, false, 0},
    {16, 32, false, 0}};

TEST(IconGroup, TheProgramIconHoldsItsSixImages) {
    const HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(128));
    ASSERT_NE(icon, nullptr);
    // Loading the same group twice must return the same handle.
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(128)), icon) << "one handle per group";
    const struct {
        int size;
        bool is_png;
    } expected[] = {{256, true}, {128, false}, {64, false}, {48, false}, {32, false}, {16, false}};
    // There must be exactly six images, largest first and all at 32 bits; only the 256-pixel one
    // is PNG.
    ASSERT_EQ(icon->images.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& image = icon->images[i];
        EXPECT_EQ(image.width, expected[i].size);
        EXPECT_EQ(image.height, expected[i].size);
        EXPECT_EQ(image.bit_count, 32);
        EXPECT_EQ(image.is_png, expected[i].is_png);
        if (!image.is_png) {
            // A bitmap of the image's size, twice as high for its mask, 32 bits a pixel.
            ASSERT_GE(image.data.size(), 40u);
            std::int32_t width = 0;
            std::int32_t height = 0;
            // Bytes 4 and 8 of the 40-byte header hold width and height. They are copied with
            // memcpy rather than read through a cast pointer.
            std::memcpy(&width, image.data.data() + 4, 4);
            std::memcpy(&height, image.data.data() + 8, 4);
            EXPECT_EQ(width, expected[i].size);
            // Height counts the colour rows and the mask rows together, so it is twice the size.
            EXPECT_EQ(height, 2 * expected[i].size);
        }
    }
}

TEST(IconGroup, TheAboutPictureHoldsItsThirteenImages) {
    const HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(129));
    ASSERT_NE(icon, nullptr);
    const auto file = platform::LoadResourceBytes("ICON", 129);
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(icon->images.size(), std::size(kAboutImages));
    // Image data starts after the 6-byte header and 13 entries of 16 bytes: 6 + 208 = 214.
    std::size_t next_offset = 6 + 16 * std::size(kAboutImages);
    for (std::size_t i = 0; i < std::size(kAboutImages); ++i) {
        const AboutImage& expected = kAboutImages[i];
        const auto& image = icon->images[i];
        SCOPED_TRACE(testing::Message() << "image " << i << ": " << expected.size << " px, "
                                        << expected.bit_count << " bits");
        EXPECT_EQ(image.width, expected.size);
        EXPECT_EQ(image.height, expected.size);
        EXPECT_EQ(image.bit_count, expected.bit_count);
        EXPECT_EQ(image.is_png, expected.is_png);

        // The directory entry gives each image's true measures and place.
        const std::size_t entry = 6 + 16 * i;
        // Byte 2 is the colour count: 16 for 4-bit images and 0 otherwise. The 8-bit images
        // therefore store 0 even though their palettes hold 256 colours.
        EXPECT_EQ(StoredValueAt<std::uint8_t>(*file, entry + 2), expected.bit_count == 4 ? 16 : 0)
            << "colour count";
        EXPECT_EQ(StoredValueAt<std::uint8_t>(*file, entry + 3), 0) << "reserved";
        EXPECT_EQ(StoredValueAt<std::uint16_t>(*file, entry + 4), 1) << "planes";
        // Bytes 8 and 12 hold the image's size and offset. Each image must start where the one
        // before it ended.
        EXPECT_EQ(StoredValueAt<std::uint32_t>(*file, entry + 8), image.data.size());
        EXPECT_EQ(StoredValueAt<std::uint32_t>(*file, entry + 12), next_offset);
        next_offset += image.data.size();

        if (expected.is_png) {
            // An 8-bit RGBA PNG of the entry's size.
            ASSERT_GE(image.data.size(), 26u);
            // IHDR follows the 8-byte signature and the 4-byte chunk length. Its big-endian width
            // fills bytes 16–19 and its height bytes 20–23, so only their low two bytes are
            // checked: 256 gives 1 and 0.
            EXPECT_EQ(image.data.substr(12, 4), "IHDR");
            EXPECT_EQ(StoredValueAt<std::uint8_t>(image.data, 18), expected.size >> 8);
            EXPECT_EQ(StoredValueAt<std::uint8_t>(image.data, 19), expected.size & 0xFF);
            EXPECT_EQ(StoredValueAt<std::uint8_t>(image.data, 22), expected.size >> 8);
            EXPECT_EQ(StoredValueAt<std::uint8_t>(image.data, 23), expected.size & 0xFF);
            EXPECT_EQ(StoredValueAt<std::uint8_t>(image.data, 24), 8) << "bit depth";
            EXPECT_EQ(StoredValueAt<std::uint8_t>(image.data, 25), 6) << "colour type RGBA";
            continue;
        }
        // A header, the palette, the colour rows and the mask rows, and nothing else.
        ASSERT_EQ(image.data.size(),
                  40 + 4 * expected.palette_colours +
                      expected.size * (PaddedRowBytes(expected.size, expected.bit_count) +
                                       PaddedRowBytes(expected.size, 1)));
        EXPECT_EQ(StoredValueAt<std::uint32_t>(image.data, 0), 40u) << "header size";
        EXPECT_EQ(StoredValueAt<std::int32_t>(image.data, 4), expected.size);
        EXPECT_EQ(StoredValueAt<std::int32_t>(image.data, 8), 2 * expected.size);
        EXPECT_EQ(StoredValueAt<std::uint16_t>(image.data, 12), 1) << "planes";
        EXPECT_EQ(StoredValueAt<std::uint16_t>(image.data, 14), expected.bit_count);
        EXPECT_EQ(StoredValueAt<std::uint32_t>(image.data, 16), 0u) << "uncompressed";
        // Offset 32 is the colours-used field. It may be 0 or the palette's size.
        const auto colours_used = StoredValueAt<std::uint32_t>(image.data, 32);
        EXPECT_TRUE(colours_used == 0 || colours_used == std::uint32_t(expected.palette_colours));
    }
    // The last image must end exactly at the file's end, with no bytes trailing.
    EXPECT_EQ(next_offset, file->size());
}

TEST(IconGroup, TheAboutPictureIsTheSameBlocksInEveryBitmap) {
    const HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(129));
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->images.size(), std::size(kAboutImages));
    for (std::size_t i = 0; i < std::size(kAboutImages); ++i) {
        const AboutImage& expected = kAboutImages[i];
        if (expected.is_png) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "image " << i << ": " << expected.size << " px, "
                                        << expected.bit_count << " bits");
        const IconBitmap bitmap(icon->images[i]);
        const int n = expected.size;
        // The blocks stand in a pyramid: empty top corners, the lower left block and the middle
        // filled. Rows stored the wrong way up or a mask the wrong way round fail here.
        EXPECT_TRUE(bitmap.At(0, 0).masked);
        EXPECT_TRUE(bitmap.At(n - 1, 0).masked);
        EXPECT_FALSE(bitmap.At(n / 2, n / 2).masked);
        EXPECT_FALSE(bitmap.At(n / 8, 3 * n / 4).masked);

        // The same size at 32 bits, whose alpha says what the mask must be: fully transparent
        // pixels masked there, pixels less than half opaque in the palette images.
        const auto full = std::find_if(
            std::begin(kAboutImages), std::end(kAboutImages),
            [&](const AboutImage& other) { return other.size == n && other.bit_count == 32; });
        // find_if always finds an entry here, because every bitmap size in kAboutImages also has a
        // 32-bit entry. Its index in the table is its index among the loaded images.
        const IconBitmap reference(icon->images[full - std::begin(kAboutImages)]);
        const bool has_palette = expected.bit_count != 32;
        double colour_error = 0;
        int opaque = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const IconBitmap::Pixel p = bitmap.At(x, y);
                const IconBitmap::Pixel r = reference.At(x, y);
                // Palette images have no alpha, so their mask draws the line at half opacity. A
                // 32-bit image masks only fully transparent pixels, and since it is compared with
                // itself, this checks just that.
                ASSERT_EQ(p.masked, has_palette ? r.a < 128 : r.a == 0) << "at " << x << ", " << y;
                if (p.masked) {
                    // Black under the mask, so that nothing shows through.
                    EXPECT_EQ(p.r + p.g + p.b, 0) << "at " << x << ", " << y;
                } else {
                    // The sum of absolute channel differences, averaged below over unmasked pixels
                    // and three channels.
                    colour_error += std::abs(p.r - r.r) + std::abs(p.g - r.g) + std::abs(p.b - r.b);
                    ++opaque;
                }
            }
        }
        if (has_palette) {
            // The palette image keeps the picture's colours: its mean error per channel is small.
            ASSERT_GT(opaque, 0);
            // The 4-bit images get the looser bound: 20 per channel, against 10 for 8 bits.
            EXPECT_LT(colour_error / (3.0 * opaque), expected.bit_count == 4 ? 20.0 : 10.0);
        }
    }
}

TEST(IconGroup, TheAboutPicturesSixteenColoursHoldTheBlocksShades) {
    const HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(129));
    ASSERT_NE(icon, nullptr);
    for (std::size_t i = 0; i < std::size(kAboutImages); ++i) {
        if (kAboutImages[i].bit_count != 4) {
            continue;
        }
        const IconBitmap bitmap(icon->images[i]);
        int reds = 0;
        int greens = 0;
        int blues = 0;
        for (int index = 0; index < bitmap.PaletteColours(); ++index) {
            const std::uint32_t rgb = bitmap.PaletteColour(index);
            const int r = rgb >> 16;
            const int g = rgb >> 8 & 0xFF;
            const int b = rgb & 0xFF;
            // A colour counts as a shade of one channel when that channel exceeds twice each of
            // the others. 0xC02010 counts as red, since 192 > 2 × 32.
            reds += r > 2 * std::max(g, b);
            greens += g > 2 * std::max(r, b);
            blues += b > 2 * std::max(r, g);
        }
        EXPECT_GE(reds, 2) << "image " << i;
        EXPECT_GE(greens, 2) << "image " << i;
        EXPECT_GE(blues, 2) << "image " << i;
    }
}

TEST(IconGroup, NoIconForAMissingGroupOrAName) {
    // Group 130 is not among the resources, and a string name finds no group, so both give null.
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(130)), nullptr);
    EXPECT_EQ(LoadIconW(nullptr, L"IDR_MAINFRAME"), nullptr);
}

TEST(IconGroup, RefusesDirectoriesThatPointOutsideTheFile) {
    const auto bytes = platform::LoadResourceBytes("ICON", 128);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_TRUE(formats::ReadIconFile(*bytes).has_value());
    // One byte short, the last image runs past the end. At 20 bytes, the first directory entry,
    // which ends at byte 22, is cut off.
    EXPECT_FALSE(formats::ReadIconFile(bytes->substr(0, bytes->size() - 1)).has_value());
    EXPECT_FALSE(formats::ReadIconFile(bytes->substr(0, 20)).has_value());
    std::string cursor = *bytes;
    // Byte 2 is the file type, which is 1 for icons.
    cursor[2] = 2;  // a cursor file, not an icon
    EXPECT_FALSE(formats::ReadIconFile(cursor).has_value());
    // An empty input has no header at all and must give no group.
    EXPECT_FALSE(formats::ReadIconFile("").has_value());
}

}  // namespace
