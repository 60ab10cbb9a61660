// Runs each test on a fresh scripted backend and memory status, with an application object
// whose main window the test may set.
#pragma once

#include <gtest/gtest.h>

#include "platform/afx.h"
#include "platform/scripted/scripted_backend.h"
#include "platform/scripted/scripted_memory.h"

class ScriptedTest : public ::testing::Test {
  public:
    ScriptedTest() { platform::InstallBackend(&backend); }
    ~ScriptedTest() override { platform::InstallBackend(nullptr); }

    // The window the dialog under test created last.
    platform::scripted::ScriptedWindow& LastWindow() {
        EXPECT_FALSE(backend.windows().empty());
        return *backend.windows().back();
    }
    platform::scripted::ScriptedPage& PageOf(platform::scripted::ScriptedWindow& window) {
        auto* page = backend.PageOf(&window);
        EXPECT_NE(page, nullptr);
        return *page;
    }

    platform::scripted::ScriptedBackend backend;
    platform::scripted::ScriptedMemory memory;
    CWinApp application;
};
