#include <charconv>
#include <clocale>
#include <string>

#include "gtk_harness.h"
#include "platform/gtk/web_page_view.h"
#include "platform/system/memory_status.h"
#include "platform/system/text.h"
#include "platform/framework/window_timers.h"
#include "run/memory_figures.h"
#include "run/run_state.h"
#include "windows/harborlight_dlg.h"

namespace {

using namespace harness;

struct ShownFigures {
    std::string total, free, used;
};

// A figure's number, read the same way under every locale.
double Number(const std::string& text) {
    double value = -1;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

ShownFigures FiguresIn(WebKitWebView* view) {
    return {InnerHtml(view, "totalmem"), InnerHtml(view, "freemem"), InnerHtml(view, "usedmem")};
}

// The figures agree with the machine: the total exactly, free and used as two-decimal numbers
// that add up to it and lie near what the kernel reports now.
void ExpectTrueToTheMachine(const ShownFigures& shown) {
    const auto memory = platform::ReadSystemMemory();
    ASSERT_TRUE(memory.has_value());
    const MemoryFigures now = FiguresOf(MemorySample{memory->total_bytes, memory->available_bytes});
    EXPECT_EQ(shown.total, platform::ToUtf8(now.total));
    for (const std::string* figure : {&shown.total, &shown.free, &shown.used}) {
        ASSERT_GE(figure->size(), 4u) << *figure;
        EXPECT_EQ(figure->find_first_not_of("0123456789."), std::string::npos) << *figure;
        EXPECT_EQ((*figure)[figure->size() - 3], '.') << *figure;
    }
    const double total = Number(shown.total);
    const double free = Number(shown.free);
    const double used = Number(shown.used);
    EXPECT_NEAR(free + used, total, 0.011);
    EXPECT_NEAR(free, Number(platform::ToUtf8(now.free)), 0.5);
}

TEST(RealRun, ARunEndsInFreshFiguresAndTheCompletionWindowThenMeasuredFiguresAgain) {
    CHarborlightDlg dialog;
    AfxGetApp()->m_pMainWnd = &dialog;
    WhileRunning(dialog, [&] {
        ASSERT_TRUE(WaitForPage(dialog));
        WebKitWebView* main_view = NewestView();
        GtkWindow* main_window = NativeOf(dialog)->window();
        ExpectTrueToTheMachine(FiguresIn(main_view));

        Watch watch([] { return ShownCompletionPage() != nullptr; },
                    [&] {
                        WebKitWebView* view = ShownCompletionPage();
                        GtkWindow* window = RevealedWindowOf(view);
                        EXPECT_EQ(RunPending, 0);
                        ExpectTrueToTheMachine(FiguresIn(main_view));
                        EXPECT_FALSE(gtk_widget_is_sensitive(GTK_WIDGET(main_window)));
                        int main_x = 0, main_y = 0, x = 0, y = 0, width = 0, height = 0;
                        gtk_window_get_position(main_window, &main_x, &main_y);
                        gtk_window_get_position(window, &x, &y);
                        gtk_window_get_size(window, &width, &height);
                        EXPECT_EQ(width, 601);
                        EXPECT_EQ(height, 321);
                        EXPECT_EQ(x, main_x + (718 - 601) / 2);
                        EXPECT_EQ(y, main_y + (461 - 321) / 2);
                        EXPECT_EQ(gtk_window_get_transient_for(window), main_window);
                        EXPECT_STREQ(gtk_window_get_title(window), "");
                        // The main page takes no input while the completion window is open.
                        Click(main_view, "stop");
                        PumpFor(200);
                        EXPECT_EQ(RunState, 'o');
                        Click(view, "ButtonCancel");
                    });
        Click(main_view, "run");
        ASSERT_TRUE(WaitUntil([] { return RunState == 'o'; }));
        EXPECT_EQ(platform::WindowTimerInterval(&dialog, kRunTimerId), kRunDurationMs);
        ASSERT_TRUE(WaitUntil([&] { return watch.done() && RunState == 'p'; }, 20000));
        EXPECT_TRUE(gtk_widget_is_sensitive(GTK_WIDGET(main_window)));
        EXPECT_EQ(platform::gtk::LiveWebViews().size(), 1u);
        EXPECT_EQ(platform::WindowTimerInterval(&dialog, kRunTimerId), kMeasuredFiguresReturnMs);

        // The five-minute tick, delivered as a posted timer message, brings measured figures.
        Evaluate(main_view, "document.getElementById('totalmem').innerHTML = 'stale'; 1");
        dialog.PostMessage(WM_TIMER, kRunTimerId, 0);
        ASSERT_TRUE(WaitUntil([&] { return InnerHtml(main_view, "totalmem") != "stale"; }));
        ExpectTrueToTheMachine(FiguresIn(main_view));
        EXPECT_EQ(platform::WindowTimerInterval(&dialog, kRunTimerId), 0u);
        EXPECT_EQ(RunState, 'p');
        Click(main_view, "ButtonCancel");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// The engine's web process killed during a run and again while the completion window is open:
// both pages come back with their figures and bindings, and the run completes.
TEST(RealRun, ARunOutlivesItsWebProcess) {
    CHarborlightDlg dialog;
    AfxGetApp()->m_pMainWnd = &dialog;
    WhileRunning(dialog, [&] {
        ASSERT_TRUE(WaitForPage(dialog));
        WebKitWebView* main_view = NewestView();
        Click(main_view, "run");
        ASSERT_TRUE(WaitUntil([] { return RunState == 'o'; }));
        ASSERT_TRUE(KillWebProcesses());
        ASSERT_TRUE(WaitUntil([&] { return !dialog.IsDocumentBound(); }));
        ASSERT_TRUE(WaitUntil([&] { return dialog.IsDocumentBound(); }));
        ExpectTrueToTheMachine(FiguresIn(main_view));
        EXPECT_EQ(RunState, 'o');

        Watch crash([] { return ShownCompletionPage() != nullptr; },
                    [] { EXPECT_TRUE(KillWebProcesses()); });
        // From inside the completion window's loop, its X is clicked every 300 ms until the
        // reloaded page, bound again, takes the click and the window closes.
        struct Closer {
            const Watch& crash;
        } closer{crash};
        const guint clicking = g_timeout_add(
            300,
            [](gpointer data) -> gboolean {
                const auto& views = platform::gtk::LiveWebViews();
                if (static_cast<Closer*>(data)->crash.done() && views.size() == 2) {
                    webkit_web_view_evaluate_javascript(
                        views.back(), "document.getElementById('ButtonCancel')?.click()", -1,
                        nullptr, nullptr, nullptr, nullptr, nullptr);
                }
                return G_SOURCE_CONTINUE;
            },
            &closer);
        const bool completed = WaitUntil([] { return RunState == 'p'; }, 30000);
        g_source_remove(clicking);
        ASSERT_TRUE(completed);
        EXPECT_TRUE(crash.done());
        ASSERT_TRUE(WaitUntil([&] { return dialog.IsDocumentBound(); }));
        ExpectTrueToTheMachine(FiguresIn(main_view));
        EXPECT_EQ(platform::WindowTimerInterval(&dialog, kRunTimerId), kMeasuredFiguresReturnMs);
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// A German desktop puts the process in a locale with a decimal comma; the figures keep the
// full stop.
TEST(RealRun, TheFirstFiguresInAGermanLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the test command installs it";
    CHarborlightDlg dialog;
    AfxGetApp()->m_pMainWnd = &dialog;
    WhileRunning(dialog, [&] {
        ASSERT_TRUE(WaitForPage(dialog));
        ExpectTrueToTheMachine(FiguresIn(NewestView()));
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    std::setlocale(LC_ALL, "C");
}

}  // namespace
