// The numbers by which the program names its resources.
#pragma once

constexpr unsigned IDD_HARBORLIGHT_DIALOG = 102;
constexpr unsigned IDR_HTML_HARBORLIGHT_DIALOG = 104;
constexpr unsigned IDR_MAINFRAME = 128;
constexpr unsigned IDR_HTML_OPTIMIZED_DIALOG = 103;
constexpr unsigned IDD_OPTIMIZED_DIALOG = 140;
constexpr unsigned IDD_ABOUTBOX = 100;
constexpr unsigned IDS_ABOUTBOX = 101;
// The About command of the main window's system menu.
constexpr unsigned IDM_ABOUTBOX = 0x0010;
