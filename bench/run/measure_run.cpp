// Times runs in the program's own windows on the real toolkit and engine: from the click on
// "run" to the completion window shown with its page painted, from the run's nine-second tick to
// the same moment, and the CPU time the whole process tree (the program and its engine
// processes) uses while the run waits for its tick. A few runs follow with the page's timers
// held, so that its progress animation and fades stand still: their CPU figure is what the
// program and the engine use during a run apart from the page's own animation.
//
//   measure_run [runs]       default 5; prints one line per run, then the summary

#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "../common/monotonic_clock.h"
#include "../common/process_tree.h"
#include "platform/afx.h"
#include "platform/gtk/gtk_backend.h"
#include "platform/gtk/native_window.h"
#include "platform/gtk/toolkit_start.h"
#include "platform/gtk/web_page_view.h"
#include "run/run_state.h"
#include "windows/harborlight_dlg.h"

namespace {

// The CPU figure covers the wait up to just before the tick is due, so that the completion
// window's own start-up stays out of it.
constexpr unsigned kQuietWaitMs = 8800;
constexpr unsigned kStepLimitMs = 20000;
constexpr unsigned kSettleMs = 1000;
constexpr int kHeldRuns = 3;

// The page's progress count and jQuery's fades both run on setInterval.
constexpr char kHoldPageTimers[] = "window.setInterval = function () { return 0; }; 1";

struct RunFigures {
    double click_to_shown_ms;
    double tick_to_shown_ms;
    double cpu_while_waiting_ms;
    long pss_after_kb;
};

// The main window, noting the moment of the tick that completes a run.
class TimedMainWindow : public CHarborlightDlg {
  public:
    void OnTimedTick(UINT_PTR timer_id) {
        if (RunState == kRunStateRunning && RunPending != 0) {
            completing_tick_ns = monotonic_ns();
        }
        OnRunTimer(timer_id);
    }
    std::int64_t completing_tick_ns = 0;

  protected:
    const MessageMap* GetMessageMap() const override { return &kTimedMap; }

  private:
    static const MessageEntry kTimedMessages[];
    static const MessageMap kTimedMap;
};

const MessageEntry TimedMainWindow::kTimedMessages[] = {
    OnTimerMessage(&TimedMainWindow::OnTimedTick),
    EndOfMessages(),
};
const MessageMap TimedMainWindow::kTimedMap = {&CHarborlightDlg::kMessageMap, kTimedMessages};

// Runs the main loop until `done` holds; false when `limit_ms` passed first. It sleeps in the
// loop between events, so it adds no work of its own to the CPU figures.
bool PumpUntil(const std::function<bool()>& done, unsigned limit_ms) {
    bool expired = false;
    const guint limit = g_timeout_add(
        limit_ms,
        [](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &expired);
    while (!done() && !expired) {
        g_main_context_iteration(nullptr, TRUE);
    }
    if (!expired) {
        g_source_remove(limit);
    }
    return done();
}

void PumpFor(unsigned milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

bool Revealed(GtkWidget* window) {
    return gtk_widget_get_visible(window) && gtk_widget_get_opacity(window) == 1.0;
}

void ClickElement(WebKitWebView* view, const char* id) {
    const std::string script = std::string("document.getElementById('") + id + "').click()";
    webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
}

// Notes the moment the completion window is revealed and closes it by its "X", from inside the
// completion window's modal loop.
struct CompletionCatcher {
    std::int64_t shown_ns = 0;

    static gboolean Poll(gpointer self_pointer) {
        auto* self = static_cast<CompletionCatcher*>(self_pointer);
        const auto& views = platform::gtk::LiveWebViews();
        if (views.size() < 2 || !Revealed(gtk_widget_get_toplevel(GTK_WIDGET(views.back())))) {
            return G_SOURCE_CONTINUE;
        }
        self->shown_ns = monotonic_ns();
        ClickElement(views.back(), "ButtonCancel");
        return G_SOURCE_REMOVE;
    }
};

bool MeasureOneRun(TimedMainWindow& window, RunFigures& figures) {
    WebKitWebView* main_view = platform::gtk::LiveWebViews().front();
    const double cpu_at_click = ProcessTreeCpuMs(getpid());
    const std::int64_t click_ns = monotonic_ns();
    ClickElement(main_view, "run");
    PumpFor(kQuietWaitMs);
    figures.cpu_while_waiting_ms = ProcessTreeCpuMs(getpid()) - cpu_at_click;

    CompletionCatcher catcher;
    const guint poll = g_timeout_add(1, &CompletionCatcher::Poll, &catcher);
    const bool closed = PumpUntil(
        [&catcher] {
            return catcher.shown_ns != 0 && RunState == kRunStateCompleted &&
                   platform::gtk::LiveWebViews().size() == 1;
        },
        kStepLimitMs);
    if (catcher.shown_ns == 0) {
        g_source_remove(poll);
        return false;
    }
    figures.click_to_shown_ms = static_cast<double>(catcher.shown_ns - click_ns) / 1e6;
    figures.tick_to_shown_ms =
        static_cast<double>(catcher.shown_ns - window.completing_tick_ns) / 1e6;
    return closed;
}

struct Summary {
    double median, min, max;
};

Summary Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s [runs]\n", argv[0]);
        return 2;
    }
    platform::gtk::GtkBackend& backend = platform::gtk::StartToolkitAndBackend();
    static CWinApp application;
    TimedMainWindow dialog;
    application.m_pMainWnd = &dialog;

    std::vector<RunFigures> measured;
    std::vector<RunFigures> held;
    bool failed = false;
    struct Session {
        platform::gtk::GtkBackend* backend;
        TimedMainWindow* dialog;
        int runs;
        std::vector<RunFigures>* measured;
        std::vector<RunFigures>* held;
        bool* failed;
    } session{&backend, &dialog, runs, &measured, &held, &failed};
    g_idle_add(
        [](gpointer data) -> gboolean {
            auto& s = *static_cast<Session*>(data);
            const bool shown = PumpUntil(
                [&s] {
                    auto* native = s.backend->WindowOf(s.dialog->native_window());
                    return s.dialog->IsDocumentBound() && native != nullptr && native->revealed();
                },
                kStepLimitMs);
            PumpFor(kSettleMs);
            for (int run = 1; shown && run <= s.runs; ++run) {
                RunFigures figures{};
                if (!MeasureOneRun(*s.dialog, figures)) {
                    break;
                }
                figures.pss_after_kb = ProcessTreePssKb(getpid());
                s.measured->push_back(figures);
                std::printf(
                    "run %d/%d: click to completion shown %.1f ms (tick to shown %.1f ms), "
                    "CPU while waiting %.0f ms, set size after it %ld kB\n",
                    run, s.runs, figures.click_to_shown_ms, figures.tick_to_shown_ms,
                    figures.cpu_while_waiting_ms, figures.pss_after_kb);
                std::fflush(stdout);
                PumpFor(kSettleMs);
            }
            const bool all_runs_done = static_cast<int>(s.measured->size()) == s.runs;
            if (all_runs_done) {
                webkit_web_view_evaluate_javascript(platform::gtk::LiveWebViews().front(),
                                                    kHoldPageTimers, -1, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr);
                PumpFor(kSettleMs);
            }
            for (int run = 1; all_runs_done && run <= kHeldRuns; ++run) {
                RunFigures figures{};
                if (!MeasureOneRun(*s.dialog, figures)) {
                    break;
                }
                s.held->push_back(figures);
                std::printf("run %d/%d with the page's timers held: CPU while waiting %.0f ms\n",
                            run, kHeldRuns, figures.cpu_while_waiting_ms);
                std::fflush(stdout);
                PumpFor(kSettleMs);
            }
            *s.failed = !all_runs_done || static_cast<int>(s.held->size()) != kHeldRuns;
            s.dialog->EndDialog(IDOK);
            return G_SOURCE_REMOVE;
        },
        &session);
    dialog.DoModal();
    if (failed) {
        std::fprintf(stderr, "measure_run: the completion window did not come after a click\n");
        return 1;
    }

    std::vector<double> times, ticks, cpu;
    for (const RunFigures& figures : measured) {
        times.push_back(figures.click_to_shown_ms);
        ticks.push_back(figures.tick_to_shown_ms);
        cpu.push_back(figures.cpu_while_waiting_ms);
    }
    const Summary time = Summarise(times);
    const Summary tick = Summarise(ticks);
    const Summary used = Summarise(cpu);
    std::vector<double> held_cpu;
    for (const RunFigures& figures : held) {
        held_cpu.push_back(figures.cpu_while_waiting_ms);
    }
    const Summary used_held = Summarise(held_cpu);
    std::printf("\n%-34s %9s %9s %9s   (%d runs)\n", "", "median", "min", "max", runs);
    std::printf("%-34s %9.1f %9.1f %9.1f   spread %.1f ms (designed: 9000 ms)\n",
                "click to completion shown, ms", time.median, time.min, time.max,
                time.max - time.min);
    std::printf("%-34s %9.1f %9.1f %9.1f   (goal: under 150 ms)\n", "tick to completion shown, ms",
                tick.median, tick.min, tick.max);
    std::printf("%-34s %9.0f %9.0f %9.0f   over %u ms of each wait\n",
                "CPU of the process tree, ms", used.median, used.min, used.max, kQuietWaitMs);
    std::printf("%-34s %9.0f %9.0f %9.0f   the same, page's timers held (%d runs)\n",
                "CPU apart from the animation, ms", used_held.median, used_held.min, used_held.max,
                kHeldRuns);
    const long first = measured.front().pss_after_kb;
    const long last = measured.back().pss_after_kb;
    std::printf(
        "set size of the process tree: %ld kB after the first run, %ld kB after the last "
        "(%+.1f %%)\n",
        first, last, 100.0 * static_cast<double>(last - first) / static_cast<double>(first));
    return 0;
}
