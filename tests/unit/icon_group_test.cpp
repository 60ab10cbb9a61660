#include <gtest/gtest.h>

#include <cstring>

#include "platform/icon_group.h"
#include "platform/resource_bundle.h"

namespace {

TEST(IconGroup, TheProgramIconHoldsItsSixImages) {
    const HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(128));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(128)), icon) << "one handle per group";
    const struct {
        int size;
        bool is_png;
    } expected[] = {{256, true}, {128, false}, {64, false}, {48, false}, {32, false}, {16, false}};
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
            std::memcpy(&width, image.data.data() + 4, 4);
            std::memcpy(&height, image.data.data() + 8, 4);
            EXPECT_EQ(width, expected[i].size);
            EXPECT_EQ(height, 2 * expected[i].size);
        }
    }
}

TEST(IconGroup, NoIconForAMissingGroupOrAName) {
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(129)), nullptr);
    EXPECT_EQ(LoadIconW(nullptr, L"IDR_MAINFRAME"), nullptr);
}

TEST(IconGroup, RefusesDirectoriesThatPointOutsideTheFile) {
    const auto bytes = platform::LoadResourceBytes("ICON", 128);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_TRUE(platform::ParseIconFile(*bytes).has_value());
    EXPECT_FALSE(platform::ParseIconFile(bytes->substr(0, bytes->size() - 1)).has_value());
    EXPECT_FALSE(platform::ParseIconFile(bytes->substr(0, 20)).has_value());
    std::string cursor = *bytes;
    cursor[2] = 2;  // a cursor file, not an icon
    EXPECT_FALSE(platform::ParseIconFile(cursor).has_value());
    EXPECT_FALSE(platform::ParseIconFile("").has_value());
}

}  // namespace
