// The pictures the pages show, read back from the program's resources: their file formats as the
// pages' engine expects them, and the features of the artwork that the pages depend on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/bitmap_file.h"
#include "formats/byte_order.h"
#include "formats/png.h"
#include "platform/bundle/resource_bundle.h"

namespace {

// Picks both the header checks and the decoder a picture goes through.
enum class Format { kBitmap, kPng };

// Expected catalogue media type and pixel size of one page picture.
struct PictureFormat {
    const char* type;
    unsigned number;
    Format format;
    const char* media_type;
    std::uint32_t width;
    std::uint32_t height;
};

// The two CUS entries are 24-bit bitmaps stored under the CUS type. The PNG entries are RGBA PNGs.
const PictureFormat kPictures[] = {
    {"CUS", 133, Format::kBitmap, "image/bmp", 718, 107},
    {"CUS", 137, Format::kBitmap, "image/bmp", 299, 34},
    {"PNG", 132, Format::kPng, "image/png", 28, 28},
    {"PNG", 134, Format::kPng, "image/png", 23, 23},
    {"PNG", 135, Format::kPng, "image/png", 109, 27},
    {"PNG", 136, Format::kPng, "image/png", 242, 197},
};

std::string NameOf(const PictureFormat& picture) {
    return std::string(picture.type) + " " + std::to_string(picture.number);
}

// Linear search by type and number. An unlisted pair throws invalid_argument, which fails the
// calling test.
const PictureFormat& FormatOf(const char* type, unsigned number) {
    for (const PictureFormat& picture : kPictures) {
        if (std::string(picture.type) == type && picture.number == number) {
            return picture;
        }
    }
    throw std::invalid_argument("not a page picture");
}

// These helpers widen every field to uint32 so that the checks compare like with like against
// unsigned literals.
std::uint32_t Byte(const std::string& file, std::size_t at) {
    return formats::LittleEndianAt<std::uint8_t>(file, at);
}

std::uint32_t LittleEndian16(const std::string& file, std::size_t at) {
    return formats::LittleEndianAt<std::uint16_t>(file, at);
}

std::uint32_t LittleEndian32(const std::string& file, std::size_t at) {
    return formats::LittleEndianAt<std::uint32_t>(file, at);
}

std::uint32_t BigEndian32(const std::string& file, std::size_t at) {
    return formats::BigEndianAt<std::uint32_t>(file, at);
}

// Bytes in one 24-bit row, padded to a multiple of 4. Width 718 gives 2154 bytes, padded to 2156;
// width 299 gives 897, padded to 900.
std::uint32_t BitmapRowSize(std::uint32_t width) {
    return static_cast<std::uint32_t>(formats::BitmapRowBytes(static_cast<int>(width), 24));
}

void ExpectBitmapHeader(const std::string& file, const PictureFormat& picture) {
    // 54 bytes is the 14-byte file header plus the 40-byte info header. The pixels must follow at
    // once.
    ASSERT_GE(file.size(), 54u);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(LittleEndian32(file, 2), file.size()) << "file size";
    EXPECT_EQ(LittleEndian32(file, 10), 54u) << "offset of the pixels";
    EXPECT_EQ(LittleEndian32(file, 14), 40u) << "BITMAPINFOHEADER size";
    EXPECT_EQ(LittleEndian32(file, 18), picture.width);
    EXPECT_EQ(LittleEndian32(file, 22), picture.height) << "positive: rows stored bottom-up";
    EXPECT_EQ(LittleEndian16(file, 26), 1u) << "planes";
    EXPECT_EQ(LittleEndian16(file, 28), 24u) << "bits per pixel";
    EXPECT_EQ(LittleEndian32(file, 30), 0u) << "compression: BI_RGB";
    // For the banner this is 2156 × 107 = 230692, so the file must be exactly 230746 bytes.
    const std::uint32_t image_size = BitmapRowSize(picture.width) * picture.height;
    EXPECT_EQ(LittleEndian32(file, 34), image_size) << "image size, rows padded to 4 bytes";
    // 3780 pixels per metre is about 96 per inch.
    EXPECT_EQ(LittleEndian32(file, 38), 3780u) << "horizontal pixels per metre";
    EXPECT_EQ(LittleEndian32(file, 42), 3780u) << "vertical pixels per metre";
    EXPECT_EQ(LittleEndian32(file, 46), 0u) << "colours used: no palette";
    EXPECT_EQ(file.size(), 54u + image_size) << "nothing but the headers and the pixels";
}

void ExpectPngHeader(const std::string& file, const PictureFormat& picture) {
    // 33 bytes covers the 8-byte signature and the IHDR chunk: 4 bytes of length, 4 of type, 13 of
    // data and 4 of checksum. Width, height, depth and colour type are read from fixed offsets
    // within it.
    ASSERT_GE(file.size(), 33u);
    EXPECT_EQ(file.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    EXPECT_EQ(BigEndian32(file, 8), 13u) << "IHDR length";
    EXPECT_EQ(file.substr(12, 4), "IHDR") << "the first chunk";
    EXPECT_EQ(BigEndian32(file, 16), picture.width);
    EXPECT_EQ(BigEndian32(file, 20), picture.height);
    EXPECT_EQ(Byte(file, 24), 8u) << "bit depth";
    EXPECT_EQ(Byte(file, 25), 6u) << "colour type: RGBA";
}

struct Rgba {
    int r, g, b, a;
};

struct Picture {
    int width = 0;
    int height = 0;
    // at() indexes y * width + x, and vector::at throws out_of_range for a probe outside the
    // picture.
    std::vector<Rgba> pixels;  // top row first

    Rgba at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
};

// Copies the reader's pixels into the test's own type. A failed read passes through as nullopt.
std::optional<Picture> PictureOf(const std::optional<formats::Image>& image) {
    if (!image) {
        return std::nullopt;
    }
    Picture picture{image->width, image->height, {}};
    for (const formats::Rgba& p : image->pixels) {
        picture.pixels.push_back({p.r, p.g, p.b, p.a});
    }
    return picture;
}

// Decodes a PNG with the formats' reader, which is the toolkit's own image library.
std::optional<Picture> DecodePng(const std::string& file) {
    return PictureOf(formats::ReadPng(file));
}

// nullopt when the resource is missing or its bytes do not decode.
std::optional<Picture> LoadPicture(const PictureFormat& format) {
    const std::optional<std::string> file = platform::LoadResourceBytes(format.type, format.number);
    if (!file) {
        return std::nullopt;
    }
    return format.format == Format::kBitmap ? PictureOf(formats::ReadBitmapFile(*file))
                                            : DecodePng(*file);
}

TEST(PagePictures, EachIsCataloguedInItsFormatAndSize) {
    for (const PictureFormat& picture : kPictures) {
        SCOPED_TRACE(NameOf(picture));
        const platform::CatalogueEntry* entry =
            platform::FindCatalogueEntry(picture.type, picture.number);
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->media_type, picture.media_type);
        // Every page picture must be catalogued under language 1049, not only under the right
        // media type.
        EXPECT_EQ(entry->language, 1049u);

        const std::optional<std::string> file =
            platform::LoadResourceBytes(picture.type, picture.number);
        ASSERT_TRUE(file.has_value());
        if (picture.format == Format::kBitmap) {
            ExpectBitmapHeader(*file, picture);
        } else {
            ExpectPngHeader(*file, picture);
            // Every chunk's checksum and the compressed data must satisfy a real decoder.
            const std::optional<Picture> decoded = DecodePng(*file);
            // A PNG whose header passes can still fail here if a chunk checksum or its compressed
            // data is bad.
            ASSERT_TRUE(decoded.has_value()) << "not readable as 8-bit RGBA";
            EXPECT_EQ(decoded->width, static_cast<int>(picture.width));
            EXPECT_EQ(decoded->height, static_cast<int>(picture.height));
        }
    }
}

// What a pixel of the artwork must look like.
enum class Look {
    // The order of these enumerators must match kNames in NameOf(Look), which indexes by their
    // value.
    kTransparent,
    kOpaque,
    kWhite,
    kLightGrey,
    kGreen,
    kDiscBlue,
    kBlue,
    kNavy,
    kCyan,
    kShadow
};

// Only kTransparent and kShadow accept pixels that are not fully opaque. The colour looks use
// channel gaps, not exact values. For example, #0099cc, which is (0, 153, 204), counts as kBlue
// because 204 ≥ 153 + 15 and 153 ≥ 0 + 40.
bool Shows(Rgba p, Look look) {
    const bool opaque = p.a == 255;
    switch (look) {
        case Look::kTransparent:
            return p.a == 0;
        case Look::kOpaque:
            return opaque;
        case Look::kWhite:
            return opaque && std::min({p.r, p.g, p.b}) >= 245;
        case Look::kLightGrey:
            return opaque && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) <= 12 &&
                   std::min({p.r, p.g, p.b}) >= 190 && std::max({p.r, p.g, p.b}) <= 250;
        case Look::kGreen:
            return opaque && p.g >= p.r + 60 && p.g >= p.b + 60;
        // Each channel may be off by at most 3 from (0, 153, 204).
        case Look::kDiscBlue:  // #0099cc itself
            return opaque && std::abs(p.r - 0x00) <= 3 && std::abs(p.g - 0x99) <= 3 &&
                   std::abs(p.b - 0xcc) <= 3;
        case Look::kBlue:  // #0099cc lit or shaded
            return opaque && p.b >= p.g + 15 && p.g >= p.r + 40;
        case Look::kNavy:
            return opaque && p.b >= p.r + 40 && p.b >= p.g + 20 && p.b <= 110;
        case Look::kCyan:
            return opaque && p.b >= p.g && p.g >= p.r + 80 && p.g >= 120;
        // Near-black at partial alpha, anywhere from 1 to 159.
        case Look::kShadow:  // black, let through in part
            return p.a > 0 && p.a < 160 && std::max({p.r, p.g, p.b}) <= 10;
    }
    // Reached only for a value outside the enumeration.
    return false;
}

const char* NameOf(Look look) {
    constexpr const char* kNames[] = {"transparent", "opaque",  "white", "light grey",
                                      "green",       "#0099cc", "blue",  "deep navy",
                                      "bright cyan", "shadow"};
    // Indexed directly by the enumerator's value, with no bounds check.
    return kNames[static_cast<int>(look)];
}

struct Probe {
    const char* type;
    unsigned number;
    int x, y;
    Look look;
    const char* what;
};

// Coordinates count from the top left, as at() reads them. The progress probes sit at 45 and 55
// percent of the 299-pixel width: 134.55 becomes 134 and 164.45 becomes 164. The check-disc
// corners are 0 and 22 of its 23 pixels.
const Probe kProbes[] = {
    {"CUS", 133, 717, 0, Look::kNavy, "banner: top right"},
    {"CUS", 133, 120, 100, Look::kCyan, "banner: lower left"},
    {"CUS", 137, 0, 0, Look::kWhite, "progress bar: ground, top left"},
    {"CUS", 137, 298, 33, Look::kWhite, "progress bar: ground, bottom right"},
    {"CUS", 137, 134, 21, Look::kGreen, "progress bar: 45% along is done"},
    {"CUS", 137, 164, 21, Look::kLightGrey, "progress bar: 55% along is still to do"},
    {"PNG", 134, 0, 0, Look::kTransparent, "check disc: corner"},
    {"PNG", 134, 22, 0, Look::kTransparent, "check disc: corner"},
    {"PNG", 134, 0, 22, Look::kTransparent, "check disc: corner"},
    {"PNG", 134, 22, 22, Look::kTransparent, "check disc: corner"},
    {"PNG", 134, 11, 11, Look::kOpaque, "check disc: centre"},
    {"PNG", 134, 11, 2, Look::kDiscBlue, "check disc: disc above the mark"},
    {"PNG", 134, 13, 11, Look::kWhite, "check disc: the mark's long stroke"},
    {"PNG", 135, 108, 0, Look::kTransparent, "badge: corner"},
    {"PNG", 135, 108, 26, Look::kTransparent, "badge: corner"},
    {"PNG", 136, 0, 0, Look::kTransparent, "ring chart: corner"},
    {"PNG", 136, 0, 196, Look::kTransparent, "ring chart: corner"},
    {"PNG", 136, 241, 196, Look::kTransparent, "ring chart: corner"},
    // The band is the page's to draw from the measurement: the picture has only its shadow.
    {"PNG", 136, 191, 119, Look::kShadow, "ring chart: under the band, right"},
    {"PNG", 136, 139, 67, Look::kShadow, "ring chart: under the band, top"},
    {"PNG", 136, 87, 119, Look::kShadow, "ring chart: under the band, left"},
    {"PNG", 136, 117, 72, Look::kShadow, "ring chart: under the band, upper left"},
    {"PNG", 136, 139, 89, Look::kWhite, "ring chart: disc inside the ring"},
};

TEST(PagePictures, ProbedPixelsShowTheSubjects) {
    for (const Probe& probe : kProbes) {
        SCOPED_TRACE(std::string(probe.what) + " (" + std::to_string(probe.x) + ", " +
                     std::to_string(probe.y) + ")");
        // Every probe loads and decodes its picture again.
        const std::optional<Picture> picture = LoadPicture(FormatOf(probe.type, probe.number));
        ASSERT_TRUE(picture.has_value());
        const Rgba p = picture->at(probe.x, probe.y);
        // On failure the message gives the expected look and the found RGBA for that coordinate.
        EXPECT_TRUE(Shows(p, probe.look))
            << "expected " << NameOf(probe.look) << ", found rgba(" << p.r << ", " << p.g << ", "
            << p.b << ", " << p.a << ")";
    }
}

// sRGB relative luminance: each channel is made linear, using a straight line below 0.04045 and a
// 2.4 power above, then weighted toward green.
double RelativeLuminance(Rgba p) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
}

TEST(PagePictures, WhiteTextReadsEverywhereOnTheBanner) {
    const std::optional<Picture> banner = LoadPicture(FormatOf("CUS", 133));
    ASSERT_TRUE(banner.has_value());
    // 3:1 is the least contrast large text needs; the pages' headline and bold lines are large.
    double lowest = 21.0;
    int lowest_x = 0;
    int lowest_y = 0;
    for (int y = 0; y < banner->height; ++y) {
        for (int x = 0; x < banner->width; ++x) {
            // White text has luminance 1, so the ratio is 1.05 over the pixel's luminance plus
            // 0.05. A pixel of luminance 0.3 gives exactly 3.0.
            const double contrast = 1.05 / (RelativeLuminance(banner->at(x, y)) + 0.05);
            if (contrast < lowest) {
                lowest = contrast;
                lowest_x = x;
                lowest_y = y;
            }
        }
    }
    // The darkest-contrast pixel's coordinates are reported so a failing area can be found.
    EXPECT_GE(lowest, 3.0) << "at (" << lowest_x << ", " << lowest_y << ")";
}

TEST(PagePictures, StripeTileIsOpaqueLightGreyAndRepeatsWithoutASeam) {
    const std::optional<Picture> tile = LoadPicture(FormatOf("PNG", 132));
    ASSERT_TRUE(tile.has_value());
    int lightest = 0;
    int darkest = 255;
    for (int y = 0; y < tile->height; ++y) {
        for (int x = 0; x < tile->width; ++x) {
            SCOPED_TRACE("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
            const Rgba p = tile->at(x, y);
            // ASSERT stops at the first bad pixel instead of reporting every one in the tile.
            ASSERT_EQ(p.a, 255);
            ASSERT_TRUE(p.r == p.g && p.g == p.b) << "grey";
            // Every grey level must lie between 236 and 250.
            ASSERT_GE(p.r, 0xec);
            ASSERT_LE(p.r, 0xfa);
            lightest = std::max(lightest, p.r);
            darkest = std::min(darkest, p.r);
            // Diagonal stripes are the same one step up and to the right, wrapping around the
            // tile's edges as the page repeats it.
            const Rgba next =
                tile->at((x + 1) % tile->width, (y + tile->height - 1) % tile->height);
            ASSERT_EQ(next.r, p.r);
        }
    }
    // The levels must span at least 8 so the stripes can be seen.
    EXPECT_GE(lightest - darkest, 8) << "two distinct bands";
}

}  // namespace
