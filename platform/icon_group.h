// Icon groups: the images of one icon at several sizes, as an icon file holds them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wintypes.h"

struct IconGroup {
    struct Image {
        int width;  // pixels; a directory entry's 0 means 256
        int height;
        int bit_count;
        bool is_png;
        std::string data;  // PNG file bytes, or a device-independent bitmap with its mask
    };
    std::vector<Image> images;
};

namespace platform {

std::optional<IconGroup> ParseIconFile(std::string_view bytes);

}  // namespace platform

// The icon group with that number from the program's resources; null when there is none.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
