// Icon files: a directory of the images of one icon at several sizes, then each image's data
// (PNG data, or a bitmap with its mask as icon_bitmap.h reads it).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

struct IconGroup {
    struct Image {
        int width;  // pixels; stored as 0 when 256
        int height;
        int bit_count;
        bool is_png;
        std::string data;
    };
    std::vector<Image> images;
};

// Images under 8 bits a pixel declare their palette's colour count in the directory.
std::string WriteIconFile(const IconGroup& group);

// Nothing unless it is an icon file with at least one image, all within the file.
std::optional<IconGroup> ReadIconFile(std::string_view bytes);

}  // namespace formats
