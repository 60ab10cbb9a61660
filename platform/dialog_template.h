// Dialog templates in the extended binary layout, and their measure in dialog units.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/wintypes.h"

namespace platform {

// A class, title or menu of a template: a number or a text, or neither.
struct NameOrNumber {
    std::optional<WORD> number;
    std::u16string text;
    bool operator==(const NameOrNumber&) const = default;
};

struct DialogControl {
    DWORD help_id = 0;
    DWORD ex_style = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0;
    NameOrNumber window_class;
    NameOrNumber title;
    bool operator==(const DialogControl&) const = default;
};

struct DialogTemplate {
    DWORD help_id = 0;
    DWORD ex_style = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    NameOrNumber menu;
    NameOrNumber window_class;
    std::u16string caption;
    WORD point_size = 0;
    WORD weight = 0;
    BYTE italic = 0;
    BYTE charset = 0;
    std::u16string typeface;
    std::vector<DialogControl> controls;
    bool operator==(const DialogTemplate&) const = default;
};

std::optional<DialogTemplate> ParseDialogTemplate(std::span<const std::byte> bytes);

// Dialog units to pixels at scale 1, with base units of 6 x 13 pixels.
constexpr int HorizontalDialogUnitsToPixels(int units) {
    return units * 6 / 4;
}
constexpr int VerticalDialogUnitsToPixels(int units) {
    return units * 13 / 8;
}

}  // namespace platform
