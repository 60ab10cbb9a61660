// The numbers by which the program names its resources.
#pragma once

constexpr unsigned IDD_HARBORLIGHT_DIALOG = 102;
constexpr unsigned IDR_HTML_HARBORLIGHT_DIALOG = 104;
constexpr unsigned IDR_MAINFRAME = 128;
