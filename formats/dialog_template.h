// Dialog templates in the extended binary layout: the window's styles, placement in dialog
// units, caption and font, then each control, every control aligned to 32 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

// The style bit that says a font follows the caption.
constexpr std::uint32_t kDialogSetsFont = 0x40;

// A class, title or menu of a template: a number or a text, or neither.
struct NameOrNumber {
    std::optional<std::uint16_t> number;
    std::u16string text;
    bool operator==(const NameOrNumber&) const = default;
};

struct DialogControl {
    std::uint32_t help_id = 0;
    std::uint32_t ex_style = 0;
    std::uint32_t style = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::uint32_t id = 0;
    NameOrNumber window_class;
    NameOrNumber title;
    bool operator==(const DialogControl&) const = default;
};

struct DialogTemplate {
    std::uint32_t help_id = 0;
    std::uint32_t ex_style = 0;
    std::uint32_t style = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    NameOrNumber menu;
    NameOrNumber window_class;
    std::u16string caption;
    std::uint16_t point_size = 0;
    std::uint16_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t charset = 0;
    std::u16string typeface;
    std::vector<DialogControl> controls;
    bool operator==(const DialogTemplate&) const = default;
};

// The font is written only when the style asks for it; controls carry no creation data.
std::string WriteDialogTemplate(const DialogTemplate& dialog);

// Nothing unless it is a whole template in the extended layout.
std::optional<DialogTemplate> ReadDialogTemplate(std::string_view bytes);

}  // namespace formats
