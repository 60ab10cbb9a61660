// The main window running modally on the scripted backend, its page loaded, with a known
// memory status, for tests of what happens over time.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "dialog_cases.h"
#include "platform/framework/window_timers.h"
#include "run/run_state.h"
#include "scripted_fixture.h"
#include "windows/harborlight_dlg.h"

constexpr DWORDLONG kGiB = 1024ull * 1024 * 1024;

// total, free and used, as the page shows them.
using PageFigures = std::array<std::string, 3>;

class MainWindowOverTime : public ScriptedTest {
  public:
    MainWindowOverTime() { memory.Set(platform::PhysicalMemory{8 * kGiB, 3 * kGiB}); }

    // Runs `window` as a fresh process's main window: `steps` run inside its modal loop once
    // its page has loaded, then the window is closed.
    void RunMainWindow(CHarborlightDlg& window, const std::function<void()>& steps) {
        RunState = 0;
        RunPending = 0;
        completion_windows = 0;
        running = &window;
        application.m_pMainWnd = &window;
        backend.QueueModalStep([this, &window, &steps] {
            main_window = &LastWindow();
            main_page = &PageOf(*main_window);
            main_page->LoadDocument(kMainPageElements);
            steps();
            if (IsWindow(&window)) {
                window.EndDialog(IDCANCEL);
            }
        });
        window.DoModal();
    }

    void WhileShown(const std::function<void()>& steps) { RunMainWindow(dialog, steps); }

    void Click(const char* id) { EXPECT_EQ(main_page->Click(id), S_OK) << id; }

    // The interval RunTimer runs at, 0 when it is stopped.
    UINT RunTimerInterval() { return platform::WindowTimerInterval(running, kRunTimerId); }

    PageFigures Figures() const {
        return {main_page->Content("totalmem").value_or("?"),
                main_page->Content("freemem").value_or("?"),
                main_page->Content("usedmem").value_or("?")};
    }

    // The next completion window to open gets its page, has `while_open` run, and is closed by
    // its "X".
    void CloseNextCompletionWindow(const std::function<void()>& while_open = [] {}) {
        backend.QueueModalStep([this, while_open] {
            ++completion_windows;
            auto& window = LastWindow();
            auto& page = PageOf(window);
            page.LoadDocument({{"ButtonCancel", "X"}});
            while_open();
            EXPECT_EQ(page.Click("ButtonCancel"), S_OK);
        });
    }

    // A run that has completed and whose completion window was closed.
    void CompleteARun() {
        Click("run");
        CloseNextCompletionWindow();
        backend.AdvanceBy(kRunDurationMs);
    }

    CHarborlightDlg dialog;
    CHarborlightDlg* running = nullptr;
    platform::scripted::ScriptedWindow* main_window = nullptr;
    platform::scripted::ScriptedPage* main_page = nullptr;
    int completion_windows = 0;
};
