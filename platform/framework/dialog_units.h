// The measure of dialog templates: dialog units in pixels.
#pragma once

namespace platform {

// Dialog units to pixels at scale 1, with base units of 6 x 13 pixels.
constexpr int HorizontalDialogUnitsToPixels(int units) {
    return units * 6 / 4;
}
constexpr int VerticalDialogUnitsToPixels(int units) {
    return units * 13 / 8;
}

}  // namespace platform
