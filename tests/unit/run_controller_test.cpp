/*
 * Drives the main window's run controller through time on the scripted backend and checks its
 * state letter, pending flag, run-timer interval, the memory figures written to the page and the
 * completion windows it opens. The fixture sets 8 GiB total and 3 GiB free, so the first measured
 * figures read 8.00, 3.00 and 5.00. A table covers each event against each state, and the tests
 * after it follow whole sequences of clicks and elapsed milliseconds. Each sequence runs inside a
 * fresh modal main window whose page is loaded first.
 */
#include <functional>

#include "run_fixture.h"

namespace {

// What the page shows before any tick has written figures.
const PageFigures kPlaceholders = {"1024", "900", "124"};
// 8 GiB total and 3 GiB free from the fixture's memory status, so used is 8 - 3 = 5.
const PageFigures kMeasured = {"8.00", "3.00", "5.00"};

class RunController : public MainWindowOverTime {};

// Every event against every state the controller can be in when it arrives.
TEST_F(RunController, TransitionTable) {
    enum class Event { Run, Stop, Tick };
    const struct {
        const char* state;
        std::function<void(RunController&)> reach;
        Event event;
        char state_after;
        unsigned char pending_after;
        UINT interval_after;
        bool figures_written;
        int completion_windows;
    } cells[] = {
        {"i", [](RunController&) {}, Event::Run, 'o', 1, kRunDurationMs, false, 0},
        {"i", [](RunController&) {}, Event::Stop, 'f', 0, kFirstFiguresDelayMs, false, 0},
        {"i", [](RunController&) {}, Event::Tick, 'i', 0, 0, true, 0},
        {"o", [](RunController& t) { t.Click("run"); }, Event::Run, 'o', 1, kRunDurationMs, false,
         0},
        {"o", [](RunController& t) { t.Click("run"); }, Event::Stop, 'f', 0, kRunDurationMs, false,
         0},
        {"o", [](RunController& t) { t.Click("run"); }, Event::Tick, 'p', 0,
         kMeasuredFiguresReturnMs, true, 1},
        {"p", [](RunController& t) { t.CompleteARun(); }, Event::Run, 'o', 1, kRunDurationMs, false,
         0},
        {"p", [](RunController& t) { t.CompleteARun(); }, Event::Stop, 'f', 0,
         kMeasuredFiguresReturnMs, false, 0},
        {"p", [](RunController& t) { t.CompleteARun(); }, Event::Tick, 'p', 0, 0, true, 0},
        {"f", [](RunController& t) { t.Click("stop"); }, Event::Run, 'o', 1, kRunDurationMs, false,
         0},
        {"f", [](RunController& t) { t.Click("stop"); }, Event::Stop, 'f', 0, kFirstFiguresDelayMs,
         false, 0},
        {"f", [](RunController& t) { t.Click("stop"); }, Event::Tick, 'f', 0, 0, false, 0},
        {"none yet", [](RunController&) { RunState = 0; }, Event::Tick, 0, 0, 0, false, 0},
    };
    for (const auto& cell : cells) {
        const char* event_name = cell.event == Event::Run    ? "run"
                                 : cell.event == Event::Stop ? "stop"
                                                             : "tick";
        SCOPED_TRACE(std::string("state ") + cell.state + ", " + event_name);
        CHarborlightDlg window;
        // A fresh window per cell, so no state or timer carries over from the cell before.
        RunMainWindow(window, [&] {
            cell.reach(*this);
            // Baselines are taken after `reach`, because reaching 'o' or 'p' can already write
            // figures or open a completion window, and only the event's own effect is compared.
            const int completions_before = completion_windows;
            const std::size_t writes_before = main_page->writes.size();
            switch (cell.event) {
                case Event::Run:
                    EXPECT_EQ(main_page->Click("run"), S_OK);
                    break;
                case Event::Stop:
                    EXPECT_EQ(main_page->Click("stop"), S_OK);
                    break;
                case Event::Tick:
                    // A tick that ends the run opens a modal completion window, so the step that
                    // closes it is queued before the tick.
                    if (cell.completion_windows > 0) {
                        CloseNextCompletionWindow();
                    }
                    // Sends the message directly instead of advancing the clock, so the tick
                    // arrives now whatever interval the timer has.
                    window.SendMessage(WM_TIMER, kRunTimerId, 0);
                    break;
            }
            // In the table, Stop leaves the interval as it found it ('i' keeps the first delay,
            // 'o' the run duration, 'p' the return wait); only Run and Tick change it.
            EXPECT_EQ(RunState, cell.state_after);
            EXPECT_EQ(RunPending, cell.pending_after);
            EXPECT_EQ(platform::WindowTimerInterval(&window, kRunTimerId), cell.interval_after);
            EXPECT_EQ(main_page->writes.size() > writes_before, cell.figures_written);
            EXPECT_EQ(completion_windows - completions_before, cell.completion_windows);
        });
    }
}

// Before any click the timer runs at 100 ms: at 99 ms the placeholders remain, at 100 ms the
// measured figures appear and the timer stops, and an hour later nothing more is written or
// scheduled.
TEST_F(RunController, TheFirstTickShowsTheMeasuredFiguresAndStopsTheTimer) {
    WhileShown([this] {
        EXPECT_EQ(RunState, 'i');
        EXPECT_EQ(RunTimerInterval(), 100u);
        backend.AdvanceBy(99);
        EXPECT_EQ(Figures(), kPlaceholders);
        backend.AdvanceBy(1);
        EXPECT_EQ(Figures(), kMeasured);
        EXPECT_EQ(RunTimerInterval(), 0u);
        const std::size_t writes = main_page->writes.size();
        backend.AdvanceBy(3600000);
        EXPECT_EQ(main_page->writes.size(), writes);
        EXPECT_EQ(backend.scheduled_count(), 0u);
    });
}

TEST_F(RunController, ARunEndsInPostRunFiguresAndTheCompletionWindowThenMeasuredFigures) {
    WhileShown([this] {
        // Lets the first tick write the measured figures before the run starts.
        backend.AdvanceBy(100);
        Click("run");
        EXPECT_EQ(RunState, 'o');
        EXPECT_EQ(RunPending, 1);
        // Free memory drops to 2 GiB during the run, so the post-run figures differ from the first
        // ones.
        memory.Set(platform::PhysicalMemory{8 * kGiB, 2 * kGiB});
        // 8999 ms after Run the run has not ended and the figures are not re-measured.
        backend.AdvanceBy(8999);
        EXPECT_EQ(completion_windows, 0);
        EXPECT_EQ(Figures(), kMeasured);
        // The main window is disabled while the completion window, which it owns, is open.
        CloseNextCompletionWindow([this] {
            // The post-run figures are in the page before the completion window opens.
            EXPECT_EQ(Figures(), (PageFigures{"8.00", "2.00", "6.00"}));
            EXPECT_FALSE(main_window->enabled);
            EXPECT_EQ(LastWindow().owner, main_window);
        });
        backend.AdvanceBy(1);
        EXPECT_EQ(completion_windows, 1);
        EXPECT_TRUE(main_window->enabled);
        EXPECT_EQ(RunState, 'p');
        // After the completion window closes, the timer waits 300000 ms before measuring again.
        EXPECT_EQ(RunTimerInterval(), 300000u);
        memory.Set(platform::PhysicalMemory{8 * kGiB, 4 * kGiB});
        // Free memory is now 4 GiB, but the page keeps 8/2/6 until the full wait has elapsed:
        // 300000 ms gives 8.00, 4.00 and 4.00.
        backend.AdvanceBy(299999);
        EXPECT_EQ(Figures(), (PageFigures{"8.00", "2.00", "6.00"}));
        backend.AdvanceBy(1);
        EXPECT_EQ(Figures(), (PageFigures{"8.00", "4.00", "4.00"}));
        EXPECT_EQ(RunTimerInterval(), 0u);
        EXPECT_EQ(RunState, 'p');
    });
}

// Whatever came before, the completion comes once, 9000 ms after the last Start.
TEST_F(RunController, TheCompletionComesNineSecondsAfterTheLastStart) {
    const struct {
        const char* clicks;
        std::function<void(RunController&)> click;
    } cases[] = {
        {"start twice",
         [](RunController& t) {
             t.Click("run");
             t.backend.AdvanceBy(5000);
             t.Click("run");
         }},
        {"start, cancel, start",
         [](RunController& t) {
             t.Click("run");
             t.backend.AdvanceBy(3000);
             t.Click("stop");
             t.backend.AdvanceBy(3000);
             t.Click("run");
         }},
    };
    // Both cases click before the first tick, so the only writes counted are the post-run figures.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicks);
        CHarborlightDlg window;
        RunMainWindow(window, [&] {
            c.click(*this);
            CloseNextCompletionWindow();
            // 8999 plus 1 ms isolates the exact moment, measured from the last Run click rather
            // than the first.
            backend.AdvanceBy(8999);
            EXPECT_EQ(completion_windows, 0);
            backend.AdvanceBy(1);
            EXPECT_EQ(completion_windows, 1);
            EXPECT_EQ(main_page->writes.size(), 3u) << "one set of post-run figures";
            // A further 30000 ms shows no second completion for the earlier Run.
            backend.AdvanceBy(30000);
            EXPECT_EQ(completion_windows, 1);
        });
    }
}

TEST_F(RunController, StartDuringTheFiveMinuteWaitDropsItAndMeasuresAfresh) {
    WhileShown([this] {
        CompleteARun();
        // One minute into the return wait, with free memory changed to 1 GiB.
        backend.AdvanceBy(60000);
        memory.Set(platform::PhysicalMemory{8 * kGiB, 1 * kGiB});
        Click("run");
        EXPECT_EQ(RunTimerInterval(), kRunDurationMs);
        CloseNextCompletionWindow();
        backend.AdvanceBy(kRunDurationMs);
        // Two completions: the one from CompleteARun and the one from this run, whose figures read
        // 8.00, 1.00 and 7.00.
        EXPECT_EQ(completion_windows, 2);
        EXPECT_EQ(Figures(), (PageFigures{"8.00", "1.00", "7.00"}));
        EXPECT_EQ(RunTimerInterval(), kMeasuredFiguresReturnMs);
        // A single scheduled tick means the pending wait was replaced, not added to.
        EXPECT_EQ(backend.scheduled_count(), 1u);
    });
}

TEST_F(RunController, CancelledRunsLeaveTheFiguresAlone) {
    const struct {
        const char* how;
        std::function<void(RunController&)> cancel;
    } cases[] = {
        {"cancel before the tick",
         [](RunController& t) {
             t.Click("run");
             t.backend.AdvanceBy(4000);
             t.Click("stop");
         }},
        {"cancel during the five-minute wait",
         [](RunController& t) {
             t.CompleteARun();
             t.Click("stop");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        CHarborlightDlg window;
        RunMainWindow(window, [&] {
            backend.AdvanceBy(100);
            c.cancel(*this);
            const int completions = completion_windows;
            const std::size_t writes = main_page->writes.size();
            // Stop does not kill the timer; the next tick finds state 'f', stops the timer and
            // writes nothing.
            EXPECT_NE(platform::WindowTimerInterval(&window, kRunTimerId), 0u)
                << "the cancel leaves the timer running";
            backend.AdvanceBy(kMeasuredFiguresReturnMs);
            EXPECT_EQ(platform::WindowTimerInterval(&window, kRunTimerId), 0u);
            EXPECT_EQ(main_page->writes.size(), writes);
            EXPECT_EQ(completion_windows, completions);
            EXPECT_EQ(RunState, 'f');
        });
    }
}

// A Stop before the first tick makes that tick write nothing and stop the timer; after a later Run
// the 100 ms mark still writes nothing, and the figures first appear when the run ends 9000 ms
// after the Run click.
TEST_F(RunController, ClicksBeforeTheFirstTickSkipTheMeasuredFigures) {
    WhileShown([this] {
        Click("stop");
        backend.AdvanceBy(100);
        EXPECT_EQ(Figures(), kPlaceholders);
        EXPECT_EQ(RunTimerInterval(), 0u);
        Click("run");
        backend.AdvanceBy(100);
        EXPECT_EQ(Figures(), kPlaceholders);
        CloseNextCompletionWindow();
        backend.AdvanceBy(8900);
        EXPECT_EQ(completion_windows, 1);
        EXPECT_EQ(Figures(), kMeasured);
    });
}

// Everything inside the callback happens while the completion window is open, during the tick that
// ended the run.
TEST_F(RunController, TicksWhileTheCompletionWindowIsOpenChangeNothing) {
    WhileShown([this] {
        Click("run");
        CloseNextCompletionWindow([this] {
            const std::size_t writes = main_page->writes.size();
            for (int tick = 0; tick < 40; ++tick) {
                backend.AdvanceBy(kRunDurationMs);
            }
            // Forty elapsed intervals and a direct timer message change nothing: the state stays
            // 'o' and the pending flag stays 0.
            dialog.SendMessage(WM_TIMER, kRunTimerId, 0);
            EXPECT_EQ(RunState, 'o');
            EXPECT_EQ(RunPending, 0);
            EXPECT_EQ(RunTimerInterval(), kRunDurationMs);
            EXPECT_EQ(main_page->writes.size(), writes);
            EXPECT_EQ(backend.windows().size(), 2u) << "no second completion window";
            EXPECT_EQ(main_page->Click("run"), S_FALSE) << "the main window takes no input";
        });
        // This advance is the one that ends the run and opens the completion window where the
        // queued step runs.
        backend.AdvanceBy(kRunDurationMs);
        EXPECT_EQ(completion_windows, 1);
        EXPECT_EQ(RunState, 'p');
        EXPECT_EQ(RunTimerInterval(), kMeasuredFiguresReturnMs);
        EXPECT_EQ(backend.scheduled_count(), 1u) << "exactly one five-minute wait";
    });
}

// Clicking ButtonCancel during a run ends the modal loop; afterwards nothing is scheduled and no
// window is left a minute later.
TEST_F(RunController, ClosingTheMainWindowDuringARunEndsIt) {
    WhileShown([this] {
        backend.AdvanceBy(100);
        Click("run");
        backend.AdvanceBy(4000);
        Click("ButtonCancel");
    });
    EXPECT_EQ(backend.scheduled_count(), 0u) << "no tick left to write figures";
    backend.AdvanceBy(60000);
    EXPECT_TRUE(backend.windows().empty()) << "no completion window";
}

// The main window handles a timer message with any identifier as the run tick: it writes the first
// figures and stops the run timer.
TEST_F(RunController, ATimerMessageWithAnyIdentifierIsATick) {
    for (const UINT_PTR id :
         {UINT_PTR{0}, UINT_PTR{1}, UINT_PTR{99}, UINT_PTR{101}, UINT_PTR{0xFFFF}, ~UINT_PTR{0}}) {
        SCOPED_TRACE(id);
        CHarborlightDlg window;
        RunMainWindow(window, [&] {
            window.SendMessage(WM_TIMER, id, 0);
            EXPECT_EQ(Figures(), kMeasured);
            EXPECT_EQ(platform::WindowTimerInterval(&window, kRunTimerId), 0u);
        });
    }
}

TEST_F(RunController, ACompletionWindowThatCannotOpenDoesNotStopTheRun) {
    WhileShown([this] {
        Click("run");
        // With page creation failing, the completion window cannot open, yet the post-run figures
        // are written, state 'p' and the return wait follow, and the main window is enabled again.
        backend.page_creation_fails = true;
        backend.AdvanceBy(kRunDurationMs);
        EXPECT_EQ(Figures(), kMeasured) << "the post-run figures";
        EXPECT_EQ(backend.windows().size(), 1u);
        EXPECT_EQ(RunState, 'p');
        EXPECT_EQ(RunTimerInterval(), kMeasuredFiguresReturnMs);
        EXPECT_TRUE(main_window->enabled);
    });
}

}  // namespace
