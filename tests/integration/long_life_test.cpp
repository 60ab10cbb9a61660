// A long life on the real toolkit and engine: many runs, each opening and closing the completion
// window and its page, leave the memory of the whole process tree where the first left it. The
// memory compared is what the processes allocated themselves: their share of the libraries they
// map moves whenever another program maps the same ones.
#include <unistd.h>

#include <cstdio>

#include "../../bench/common/process_tree.h"
#include "gtk_harness.h"
#include "platform/gtk/web_page_view.h"
#include "run/run_state.h"
#include "windows/harborlight_dlg.h"

namespace {

using namespace harness;

constexpr int kRuns = 30;
constexpr unsigned kRunLimitMs = 20000;
constexpr unsigned kSettleMs = 1000;

// Thirty runs as a user makes them, about ten seconds each: a click on "run", the page's count,
// the completion window at the tick, a click on its "X".
TEST(LongLife, ThirtyRealRunsLeaveTheTreesMemoryWithinFivePercentOfTheFirst) {
    CHarborlightDlg dialog;
    AfxGetApp()->m_pMainWnd = &dialog;
    WhileRunning(dialog, [&] {
        ASSERT_TRUE(WaitForPage(dialog));
        WebKitWebView* main_view = NewestView();
        long after_first_kb = 0;
        for (int run = 1; run <= kRuns; ++run) {
            Watch close([] { return ShownCompletionPage() != nullptr; },
                        [] { Click(ShownCompletionPage(), "ButtonCancel"); });
            Click(main_view, "run");
            ASSERT_TRUE(WaitUntil(
                [&] {
                    return close.done() && RunState == kRunStateCompleted &&
                           platform::gtk::LiveWebViews().size() == 1;
                },
                kRunLimitMs))
                << "run " << run;
            PumpFor(kSettleMs);
            if (run == 1) {
                after_first_kb = ProcessTreeAnonymousKb(getpid());
            }
        }
        const long after_last_kb = ProcessTreeAnonymousKb(getpid());
        std::printf(
            "allocated memory of the process tree: %ld kB after the first run, %ld kB "
            "after run %d\n",
            after_first_kb, after_last_kb, kRuns);
        EXPECT_LE(after_last_kb * 100, after_first_kb * 105)
            << after_first_kb << " kB after the first run, " << after_last_kb
            << " kB after the last";
        Click(main_view, "ButtonCancel");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
