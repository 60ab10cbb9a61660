/*
 * Checks the scripted backend's window timers on a bare window that logs each WM_TIMER with the
 * backend's clock. A tick is scheduled one interval after SetTimer, and each tick schedules the
 * next until the timer is killed, reset or its window destroyed. An optional hook lets a test act
 * from inside the handler.
 */
#include <functional>
#include <utility>
#include <vector>

#include "platform/framework/window_timers.h"
#include "scripted_fixture.h"

namespace {

class TimedWindow : public CWnd {
  public:
    explicit TimedWindow(platform::scripted::ScriptedBackend& backend) : backend_(backend) {
        // Creates the native window at construction, because timers attach to a created window.
        CreateNative(platform::WindowLayout{100, 100, false, ""}, 0);
    }

    // Logs the identifier and time before calling the hook, so the hook sees its own tick already
    // in `ticks`.
    void OnTimer(UINT_PTR id) {
        ticks.emplace_back(id, backend_.now_ms());
        if (on_tick) {
            on_tick(id);
        }
    }

    std::vector<std::pair<UINT_PTR, unsigned long long>> ticks;
    std::function<void(UINT_PTR)> on_tick;

  protected:
    const MessageMap* GetMessageMap() const override { return &kMap; }

  private:
    static const MessageEntry kEntries[];
    static const MessageMap kMap;
    platform::scripted::ScriptedBackend& backend_;
};

const MessageEntry TimedWindow::kEntries[] = {OnTimerMessage(&TimedWindow::OnTimer),
                                              EndOfMessages()};
const MessageMap TimedWindow::kMap = {&CWnd::kMessageMap, kEntries};

using Tick = std::pair<UINT_PTR, unsigned long long>;
using Timers = ScriptedTest;

TEST_F(Timers, FireOncePerIntervalUntilKilled) {
    TimedWindow window(backend);
    EXPECT_EQ(window.SetTimer(100, 100, nullptr), 100u);
    // 350 ms at a 100 ms interval gives ticks at 100, 200 and 300.
    backend.AdvanceBy(350);
    EXPECT_EQ(window.ticks, (std::vector<Tick>{{100, 100}, {100, 200}, {100, 300}}));
    EXPECT_TRUE(window.KillTimer(100));
    backend.AdvanceBy(1000);
    EXPECT_EQ(window.ticks.size(), 3u);
}

TEST_F(Timers, SettingAgainReplacesAndRestartsTheCount) {
    TimedWindow window(backend);
    window.SetTimer(100, 1000, nullptr);
    backend.AdvanceBy(600);
    // Set again at 600 ms, the count restarts: the next tick falls at 600 + 1000 = 1600, not at
    // 1000.
    window.SetTimer(100, 1000, nullptr);
    backend.AdvanceBy(1500);
    EXPECT_EQ(window.ticks, (std::vector<Tick>{{100, 1600}}));
    window.SetTimer(100, 300, nullptr);
    EXPECT_EQ(platform::WindowTimerInterval(&window, 100), 300u);
    EXPECT_EQ(backend.scheduled_count(), 1u) << "one pending tick per timer, never more";
}

TEST_F(Timers, IdentifiersAreIndependentAndKillingAMissingTimerDoesNothing) {
    TimedWindow window(backend);
    window.SetTimer(1, 100, nullptr);
    window.SetTimer(2, 250, nullptr);
    // Killing an identifier that has no timer returns false and leaves the others running.
    EXPECT_FALSE(window.KillTimer(3));
    backend.AdvanceBy(250);
    EXPECT_EQ(window.ticks, (std::vector<Tick>{{1, 100}, {1, 200}, {2, 250}}));
    EXPECT_TRUE(window.KillTimer(1));
    EXPECT_FALSE(window.KillTimer(1));
    backend.AdvanceBy(250);
    EXPECT_EQ(window.ticks.back(), (Tick{2, 500}));
}

TEST_F(Timers, AHandlerMayResetOrKillItsOwnTimer) {
    TimedWindow window(backend);
    window.on_tick = [&window](UINT_PTR) {
        if (window.ticks.size() == 1) {
            // The first tick at 100 resets the interval to 900, so the second falls at 1000; that
            // one kills the timer.
            window.SetTimer(100, 900, nullptr);
        } else {
            window.KillTimer(100);
        }
    };
    window.SetTimer(100, 100, nullptr);
    backend.AdvanceBy(5000);
    EXPECT_EQ(window.ticks, (std::vector<Tick>{{100, 100}, {100, 1000}}));
    EXPECT_EQ(backend.scheduled_count(), 0u);
}

TEST_F(Timers, NestedLoopsInsideAHandlerGoOnDeliveringTicks) {
    TimedWindow window(backend);
    bool nested_done = false;
    window.on_tick = [&](UINT_PTR) {
        if (window.ticks.size() == 1) {
            // The first tick's handler runs a nested modal loop that advances 250 ms, and the
            // ticks at 200 and 300 arrive inside it.
            backend.QueueModalStep([&] { backend.AdvanceBy(250); });
            backend.QueueModalStep([&] { nested_done = true; });
            backend.RunModalLoop(nested_done);
        }
    };
    window.SetTimer(100, 100, nullptr);
    backend.AdvanceBy(100);
    EXPECT_EQ(window.ticks, (std::vector<Tick>{{100, 100}, {100, 200}, {100, 300}}));
}

TEST_F(Timers, DestroyingTheWindowStopsItsTimers) {
    TimedWindow window(backend);
    window.SetTimer(1, 100, nullptr);
    window.SetTimer(2, 100, nullptr);
    // Destroying the window drops both pending ticks, and SetTimer on it then returns 0.
    window.DestroyWindow();
    backend.AdvanceBy(1000);
    EXPECT_TRUE(window.ticks.empty());
    EXPECT_EQ(backend.scheduled_count(), 0u);
    EXPECT_EQ(window.SetTimer(1, 100, nullptr), 0u) << "no timers on a window that is gone";
}

}  // namespace
