// Each binary format's writer and reader together: what is written reads back the same, the
// layouts' paddings and packings hold at awkward sizes, and damaged data is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "formats/bitmap_file.h"
#include "formats/byte_order.h"
#include "formats/icon_bitmap.h"
#include "formats/icon_file.h"
#include "formats/png.h"
#include "formats/version_block.h"

namespace {

using formats::Image;
using formats::Rgba;

// Every pixel different, alpha running through transparent, half and opaque.
Image Sample(int width, int height) {
    // The pixel's index n sets every channel: red 10 + n, green 200 − n, blue 7n, each cut to a
    // byte by the cast, and alpha cycles 0, 128, 255 by n mod 3. At (1, 0) of a 3-wide image, n is
    // 1 and the pixel is 11, 199, 7 with alpha 128.
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto n = static_cast<std::uint8_t>(y * width + x);
            image.At(x, y) = {static_cast<std::uint8_t>(10 + n), static_cast<std::uint8_t>(200 - n),
                              static_cast<std::uint8_t>(7 * n),
                              static_cast<std::uint8_t>(n % 3 == 0 ? 0 : n % 3 == 1 ? 128 : 255)};
        }
    }
    return image;
}

// Takes its own copy and sets every alpha to 255, which is what a format without alpha reads back
// as.
Image Opaque(Image image) {
    for (Rgba& p : image.pixels) {
        p.a = 255;
    }
    return image;
}

TEST(Formats, BitmapFilesPadTheirRowsAndReadBackOpaque) {
    // 3 pixels of 3 bytes make rows of 9 bytes, padded to 12.
    const Image image = Sample(3, 2);
    const std::string file = formats::WriteBitmapFile(image);
    // The 54 bytes are the 14-byte file header and the 40-byte info header, followed by two rows
    // of 12 bytes.
    EXPECT_EQ(file.size(), 54u + 2 * 12);
    const std::optional<Image> read = formats::ReadBitmapFile(file);
    ASSERT_TRUE(read.has_value());
    // Colours come back but alpha does not, so the test compares against the opaque copy.
    EXPECT_EQ(read->pixels, Opaque(image).pixels);
    EXPECT_EQ(read->width, 3);

    // A file one byte short, or one cut inside its headers at 40 bytes, must be refused.
    EXPECT_FALSE(formats::ReadBitmapFile(file.substr(0, file.size() - 1)).has_value());
    EXPECT_FALSE(formats::ReadBitmapFile(file.substr(0, 40)).has_value());
    std::string other_depth = file;
    // Offset 28, which is 14 bytes into the info header, holds bits per pixel. A file that claims
    // 32 bits over 24-bit data must be refused.
    other_depth[28] = 32;
    EXPECT_FALSE(formats::ReadBitmapFile(other_depth).has_value());
}

TEST(Formats, IconBitmapsKeepColoursAndMasksAtEveryDepth) {
    // Five pixels wide: the 4-bit rows end in half a byte and every kind of row needs padding.
    const Image image = Sample(5, 3);
    const std::optional<formats::IconBitmap> full =
        formats::ReadIconBitmap(formats::WriteIconBitmap(image));
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->bit_count, 32);
    // At 32 bits the colours come back exactly, alpha included, and the mask is set just where
    // alpha is 0.
    EXPECT_EQ(full->colours.pixels, image.pixels);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(full->Masked(x, y), image.At(x, y).a == 0) << x << ", " << y;
        }
    }

    for (int bit_count : {4, 8}) {
        SCOPED_TRACE(bit_count);
        // Palette entry i is {i, 0, 255}, so a pixel's red names its index. With 4 bits, pixel 3
        // has index 21 mod 16 = 5 and reads back as {5, 0, 255, 255}.
        formats::IndexedImage indexed{5, 3, bit_count, {}, {}, {}};
        for (int i = 0; i < 1 << bit_count; ++i) {
            indexed.palette.push_back({static_cast<std::uint8_t>(i), 0, 255});
        }
        for (int i = 0; i < 15; ++i) {
            indexed.indices.push_back(static_cast<std::uint8_t>((i * 7) % (1 << bit_count)));
            // Pixels 0, 4, 8 and 12 lie under the mask.
            indexed.transparent.push_back(i % 4 == 0);
        }
        const std::string data = formats::WriteIconBitmap(indexed);
        const std::optional<formats::IconBitmap> read = formats::ReadIconBitmap(data);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->palette, indexed.palette);
        for (int i = 0; i < 15; ++i) {
            const Rgba& p = read->colours.At(i % 5, i / 5);
            EXPECT_EQ(p, (Rgba{indexed.indices[i], 0, 255, 255})) << i;
            EXPECT_EQ(read->Masked(i % 5, i / 5), indexed.transparent[i]) << i;
        }
        // One byte short of its last mask row, the bitmap must be refused.
        EXPECT_FALSE(formats::ReadIconBitmap(data.substr(0, data.size() - 1)).has_value());
    }
}

TEST(Formats, IconFilesListEachImageWhereItLies) {
    formats::IconGroup group;
    group.images.push_back({256, 256, 32, true, formats::WritePng(Sample(4, 4))});
    // Its data is plain text, so the file writer stores image bytes as given and reading hands
    // them back unchanged.
    group.images.push_back({16, 16, 4, false, "sixteen colours"});
    group.images.push_back({48, 48, 32, false, formats::WriteIconBitmap(Sample(48, 48))});
    const std::string file = formats::WriteIconFile(group);
    // The directory begins at byte 6 with 16-byte entries. Byte 0 of an entry is the width, and a
    // byte cannot hold 256.
    EXPECT_EQ(formats::LittleEndianAt<std::uint8_t>(file, 6), 0) << "256 is stored as 0";
    // Byte 2 of an entry is the colour count: 16 for the 4-bit image and 0 for the 32-bit one.
    EXPECT_EQ(formats::LittleEndianAt<std::uint8_t>(file, 6 + 16 + 2), 16) << "colour count";
    EXPECT_EQ(formats::LittleEndianAt<std::uint8_t>(file, 6 + 32 + 2), 0) << "colour count";

    const std::optional<formats::IconGroup> read = formats::ReadIconFile(file);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->images.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read->images[i].width, group.images[i].width);
        EXPECT_EQ(read->images[i].bit_count, group.images[i].bit_count);
        EXPECT_EQ(read->images[i].is_png, group.images[i].is_png);
        EXPECT_EQ(read->images[i].data, group.images[i].data);
    }
}

TEST(Formats, PngKeepsEveryAlphaAndRefusesDamage) {
    const Image image = Sample(7, 5);
    const std::string png = formats::WritePng(image);
    const std::optional<Image> read = formats::ReadPng(png);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, 7);
    EXPECT_EQ(read->pixels, image.pixels);
    // Cut in half, the PNG must be refused rather than read as a partial image.
    EXPECT_FALSE(formats::ReadPng(png.substr(0, png.size() / 2)).has_value());
    EXPECT_FALSE(formats::ReadPng("not a picture").has_value());
}

TEST(Formats, VersionBlocksReadBackTheirTreeAndRefuseOverrunningNodes) {
    const formats::VersionNode root{
        u"ROOT",
        false,
        std::string("\x01\x02\x03", 3),  // a value that ends off the 32-bit grid
        {{u"Texts", true, "", {{u"Name", true, formats::TextValue(u"Caf\u00E9 \U0001F600"), {}}}},
         {u"Pair", false, std::string("\x19\x04\xB0\x04", 4), {}}}};
    const std::string block = formats::WriteVersionBlock(root);
    // The root's first 16-bit field is its own length, and it must cover the whole block.
    EXPECT_EQ(formats::LittleEndianAt<std::uint16_t>(block, 0), block.size());
    const std::optional<formats::VersionNode> read = formats::ReadVersionBlock(block);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->key, u"ROOT");
    EXPECT_EQ(read->value, root.value);
    ASSERT_EQ(read->children.size(), 2u);
    ASSERT_EQ(read->children[0].children.size(), 1u);
    // TextOf decodes the UTF-16 value, including the surrogate pair of the emoji.
    EXPECT_EQ(formats::TextOf(read->children[0].children[0]), u"Caf\u00E9 \U0001F600");
    EXPECT_EQ(read->children[1].key, u"Pair");
    EXPECT_EQ(read->children[1].value, root.children[1].value);

    std::string overrunning = block;
    // The key sits in the block as little-endian UTF-16. Six bytes before it is where this node's
    // length starts, so a low byte of 0x7F makes the node reach past its parent's end.
    const std::size_t pair = block.rfind(std::string("P\0a\0i\0r\0", 8)) - 6;
    overrunning[pair] = static_cast<char>(0x7F);  // the last node claims more than its parent has
    EXPECT_FALSE(formats::ReadVersionBlock(overrunning).has_value());
    // Two bytes short, the root's stated length overruns the data.
    EXPECT_FALSE(formats::ReadVersionBlock(block.substr(0, block.size() - 2)).has_value());
}

}  // namespace
