// What the tests of the program's windows share: the main page's elements as the page carries
// them, and the ways a user closes a page window with the result each gives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scripted/scripted_backend.h"

inline const std::vector<std::pair<std::string, std::string>> kMainPageElements = {
    {"ButtonCancel", "X"}, {"run", "Start Optimization"},
    {"stop", "Cancel"},    {"totalmem", "1024"},
    {"usedmem", "124"},    {"freemem", "900"}};

struct CloseWay {
    const char* way;
    std::function<void(platform::scripted::ScriptedWindow&, platform::scripted::ScriptedPage&)>
        close;
    INT_PTR expected;
};

inline const CloseWay kCloseWays[] = {
    {"the X mark", [](auto&, auto& page) { EXPECT_EQ(page.Click("ButtonCancel"), S_OK); },
     IDCANCEL},
    {"Escape", [](auto& window, auto&) { window.PressKey(platform::DialogKey::Escape); }, IDCANCEL},
    {"Enter", [](auto& window, auto&) { window.PressKey(platform::DialogKey::Enter); }, IDOK},
    {"the window manager", [](auto& window, auto&) { window.RequestClose(); }, IDCANCEL},
};
