#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "gtk_harness.h"
#include "page_probe.h"
#include "run/run_state.h"
#include "windows/harborlight_dlg.h"

namespace {

using namespace harness;

// The fade of the links lasts 400 ms; a little more lets it finish for sure.
constexpr unsigned kFadeMs = 600;
// A count runs 101 ticks of 80 ms.
constexpr unsigned kCountMs = 8080;

std::string FillWidth(WebKitWebView* view) {
    return OnElement(view, ".progress-bar span", "e.style.width");
}

bool Displayed(WebKitWebView* view, const char* link) {
    return ComputedStyle(view, link, "display") != "none";
}

// The percentage shown, sampled about every 40 ms for `for_ms`.
std::vector<int> SamplePercent(WebKitWebView* view, unsigned for_ms) {
    std::vector<int> samples;
    const gint64 until = g_get_monotonic_time() + gint64{for_ms} * 1000;
    while (g_get_monotonic_time() < until) {
        samples.push_back(Percent(view));
        PumpFor(40);
    }
    return samples;
}

// Records in the page every percentage the display shows from now on, however briefly.
void RecordPercentages(WebKitWebView* view) {
    Evaluate(view,
             "window.percentages = []; const shown = document.querySelector('.percent'); "
             "new MutationObserver(() => window.percentages.push(parseInt(shown.textContent)))"
             ".observe(shown, {childList: true, characterData: true, subtree: true}); 1");
}

std::vector<int> RecordedPercentages(WebKitWebView* view) {
    std::vector<int> values;
    const std::string text = Evaluate(view, "window.percentages.join(' ')");
    for (const char* at = text.c_str(); *at != '\0';) {
        char* end = nullptr;
        values.push_back(static_cast<int>(std::strtol(at, &end, 10)));
        at = *end == ' ' ? end + 1 : end;
    }
    return values;
}

// Where a value of at least `least` comes after `from`, or the end.
std::size_t FirstAtLeast(const std::vector<int>& values, std::size_t from, int least) {
    while (from < values.size() && values[from] < least) {
        ++from;
    }
    return from;
}

bool StaysAtZero(WebKitWebView* view, unsigned for_ms) {
    const std::vector<int> samples = SamplePercent(view, for_ms);
    return std::all_of(samples.begin(), samples.end(), [](int p) { return p == 0; });
}

bool AtRest(WebKitWebView* view) {
    return Percent(view) == 0 && FillWidth(view) == "0%" && Displayed(view, ".start") &&
           !Displayed(view, ".cancel");
}

class MainPage : public ::testing::Test {
  protected:
    MainPage() { AfxGetApp()->m_pMainWnd = &dialog; }

    // Runs `steps` on the shown page, at rest after its first fade, then closes the window.
    void OnThePage(const std::function<void(WebKitWebView*)>& steps) {
        WhileRunning(dialog, [&] {
            ASSERT_TRUE(WaitForPage(dialog));
            WebKitWebView* view = NewestView();
            ASSERT_TRUE(WaitUntil([view] { return AtRest(view); }));
            steps(view);
            dialog.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
    }

    CHarborlightDlg dialog;
};

TEST_F(MainPage, ACountRunsFromZeroTo99ThenRestsWithoutAClickToTheWindow) {
    OnThePage([](WebKitWebView* view) {
        Click(view, "run");
        ASSERT_TRUE(WaitUntil([] { return RunState == 'o'; }));
        EXPECT_TRUE(Displayed(view, ".cancel"));
        const std::vector<int> samples = SamplePercent(view, kCountMs - 300);
        ASSERT_FALSE(samples.empty());
        EXPECT_LE(samples.front(), 10);
        EXPECT_TRUE(std::is_sorted(samples.begin(), samples.end()));
        EXPECT_GE(samples.back(), 90);
        EXPECT_LE(samples.back(), 99);
        EXPECT_NE(FillWidth(view), "0%");
        EXPECT_TRUE(WaitUntil([view] { return Percent(view) == 0; }, 1000));
        EXPECT_TRUE(StaysAtZero(view, kFadeMs)) << "100% is never shown and the count stops";
        EXPECT_TRUE(AtRest(view));
        // The window still times the run: no click on "stop" reached it.
        EXPECT_EQ(RunState, 'o');
        EXPECT_EQ(RunPending, 1);
    });
}

TEST_F(MainPage, CancelResetsTheCountAndReachesTheWindow) {
    OnThePage([](WebKitWebView* view) {
        Click(view, "run");
        ASSERT_TRUE(WaitUntil([view] { return Percent(view) >= 20; }));
        ASSERT_TRUE(WaitUntil([view] { return Displayed(view, ".cancel"); }));
        Click(view, "stop");
        ASSERT_TRUE(WaitUntil([] { return RunState == 'f'; })) << "the window took the Cancel";
        EXPECT_EQ(RunPending, 0);
        EXPECT_TRUE(
            WaitUntil([view] { return Percent(view) == 0 && FillWidth(view) == "0%"; }, 500));
        PumpFor(kFadeMs);
        EXPECT_TRUE(AtRest(view));
        EXPECT_TRUE(StaysAtZero(view, 400)) << "the count has ended";
    });
}

// A second start while the start link fades out starts a second count beside the first: the
// display alternates between them, the first's end resets it, the second runs on to its own.
TEST_F(MainPage, TwoCountsAtOnce) {
    OnThePage([](WebKitWebView* view) {
        RecordPercentages(view);
        Click(view, "run");
        PumpFor(200);
        ASSERT_TRUE(Displayed(view, ".start")) << "still fading";
        Click(view, "run");
        PumpFor(1500);
        const std::vector<int> both = RecordedPercentages(view);
        EXPECT_FALSE(std::is_sorted(both.begin(), both.end())) << "the two counts alternate";
        ASSERT_TRUE(WaitUntil([view] { return AtRest(view); }, kCountMs + 2000));
        // The first count's end shows 0; the second then shows its own high values, no
        // transition in between, and ends at 0 in its turn.
        const std::vector<int> shown = RecordedPercentages(view);
        const std::size_t high = FirstAtLeast(shown, 0, 90);
        const auto first_end = std::find(shown.begin() + static_cast<long>(high), shown.end(), 0);
        ASSERT_NE(first_end, shown.end()) << "the first count ends";
        const std::size_t after = static_cast<std::size_t>(first_end - shown.begin()) + 1;
        ASSERT_LT(after, shown.size());
        EXPECT_GE(shown[after], 90) << "the second goes on from its own value";
        EXPECT_EQ(shown.back(), 0) << "then ends too";
        PumpFor(kFadeMs);
        EXPECT_TRUE(AtRest(view));
        EXPECT_EQ(RunState, 'o');
        EXPECT_EQ(RunPending, 1);
    });
}

TEST_F(MainPage, OneCancelEndsOnlyOneOfTwoCounts) {
    OnThePage([](WebKitWebView* view) {
        Click(view, "run");
        PumpFor(200);
        Click(view, "run");
        ASSERT_TRUE(WaitUntil([view] { return Percent(view) >= 20; }));
        RecordPercentages(view);
        Click(view, "stop");
        PumpFor(1000);
        // One count ends and shows 0; the other goes on past where both were.
        const std::vector<int> shown = RecordedPercentages(view);
        const auto end = std::find(shown.begin(), shown.end(), 0);
        ASSERT_NE(end, shown.end()) << "one count ends";
        ASSERT_NE(end + 1, shown.end());
        EXPECT_GT(shown.back(), 20) << "the other count runs on";
        EXPECT_GT(Percent(view), 20);
    });
}

TEST_F(MainPage, KeysThatWouldMoveTheViewAreCancelled) {
    OnThePage([this](WebKitWebView* view) {
        // Tab comes last: it focuses the close mark, where Space would press it.
        const std::vector<guint> keys = {GDK_KEY_Page_Up, GDK_KEY_Page_Down, GDK_KEY_End,
                                         GDK_KEY_Home,    GDK_KEY_Left,      GDK_KEY_Up,
                                         GDK_KEY_Right,   GDK_KEY_Down,      GDK_KEY_a,
                                         GDK_KEY_space,   GDK_KEY_F5,        GDK_KEY_Tab};
        const std::vector<bool> expected = {true, true, true,  true,  true,  true,
                                            true, true, false, false, false, false};
        EXPECT_EQ(KeysCancelled(view, NativeOf(dialog)->window(), keys), expected);
    });
}

// The keyboard alone: Tab reaches the close mark, then "Start Optimization", each with a
// visible focus ring (which the links ease in); Enter starts a run; while it counts, Tab reaches
// "Cancel", and Enter on it cancels the run.
TEST_F(MainPage, TabTabEnterStartsARunAndTabReachesCancel) {
    OnThePage([this](WebKitWebView* view) {
        GtkWindow* window = NativeOf(dialog)->window();
        const auto focused = [view] { return Evaluate(view, "document.activeElement.id"); };
        const auto focus_ring = [view] {
            return Evaluate(view,
                            "(e => e.matches(':focus-visible') + ' ' + getComputedStyle(e)"
                            ".outlineStyle + ' ' + getComputedStyle(e).outlineWidth)"
                            "(document.activeElement)");
        };
        EXPECT_EQ(ComputedStyle(view, "#run", "outline-style"), "none");
        TypeKey(window, GDK_KEY_Tab);
        ASSERT_TRUE(WaitUntil([&] { return focused() == "ButtonCancel"; })) << focused();
        EXPECT_TRUE(WaitUntil([&] { return focus_ring() == "true solid 2px"; })) << focus_ring();
        TypeKey(window, GDK_KEY_Tab);
        ASSERT_TRUE(WaitUntil([&] { return focused() == "run"; })) << focused();
        EXPECT_TRUE(WaitUntil([&] { return focus_ring() == "true solid 2px"; })) << focus_ring();
        TypeKey(window, GDK_KEY_Return);
        ASSERT_TRUE(WaitUntil([] { return RunState == kRunStateRunning; }));
        ASSERT_TRUE(WaitUntil([view] { return !Displayed(view, ".start"); }));
        EXPECT_GT(Percent(view), 0);
        for (int press = 0; press < 3 && focused() != "stop"; ++press) {
            TypeKey(window, GDK_KEY_Tab);
            PumpFor(200);
        }
        ASSERT_EQ(focused(), "stop");
        EXPECT_TRUE(WaitUntil([&] { return focus_ring() == "true solid 2px"; })) << focus_ring();
        TypeKey(window, GDK_KEY_Return);
        ASSERT_TRUE(WaitUntil([] { return RunState == kRunStateCancelled; }));
    });
}

TEST_F(MainPage, LayoutAsDesigned) {
    OnThePage([](WebKitWebView* view) {
        EXPECT_EQ(LayoutBox(view, ".program-wind").width, 717);
        EXPECT_EQ(LayoutBox(view, ".program-content .container").width, 717);
        // The header picture at its own size from the top left, cut at the right.
        EXPECT_EQ(NaturalSize(view, "res:/CUS/#133"), "718x107");
        EXPECT_EQ(ComputedStyle(view, ".program-haed", "background-image"),
                  "url(\"res:/CUS/#133\")");
        EXPECT_EQ(ComputedStyle(view, ".program-haed", "background-repeat"), "no-repeat");
        EXPECT_EQ(ComputedStyle(view, ".program-haed", "background-position"), "0% 0%");
        EXPECT_EQ(ComputedStyle(view, ".program-haed", "background-size"), "auto");
        EXPECT_EQ(NaturalSize(view, "res:/PNG/#135"), "109x27");
        // The left figure box filled, with white text; the right one outlined.
        EXPECT_EQ(ComputedStyle(view, ".memory-block.active", "background-color"),
                  "rgb(0, 153, 204)");
        EXPECT_EQ(ComputedStyle(view, ".memory-block.active p", "color"), "rgb(255, 255, 255)");
        EXPECT_EQ(ComputedStyle(view, ".memory", "border-top"), "1px solid rgb(0, 153, 204)");
        // The progress children at their margins from the progress box; the links below it.
        const Box progress = LayoutBox(view, ".progress");
        const struct {
            const char* selector;
            double left, top;
        } children[] = {{".text-pb", 0, 80}, {".progress-bar", 97, 78}, {".percent", 370, 80}};
        for (const auto& child : children) {
            const Box box = LayoutBox(view, child.selector);
            EXPECT_EQ(box.left - progress.left, child.left) << child.selector;
            EXPECT_EQ(box.top - progress.top, child.top) << child.selector;
        }
        EXPECT_EQ(LayoutBox(view, ".progress-bar").width, 260);
        EXPECT_EQ(LayoutBox(view, ".progress-bar").height, 25);
        const Box start = LayoutBox(view, "#run");
        EXPECT_EQ(start.top - (progress.top + progress.height), 135);
        EXPECT_EQ(start.left - LayoutBox(view, ".footer-r").left, 110);
        EXPECT_EQ(start.width, 230);
        // The close mark at the top right, inside the window.
        EXPECT_EQ(ComputedStyle(view, "#ButtonCancel", "margin"), "-25px -30px 0px 30px");
        const Box close = LayoutBox(view, "#ButtonCancel");
        EXPECT_GT(close.left, 650);
        EXPECT_LE(close.left + close.width, 718);
        EXPECT_GE(close.top, 0);
        // The texts in the web font of the bundle, the units outside the figures.
        EXPECT_EQ(Evaluate(view, "String(document.fonts.check('500 38px Roboto'))"), "true");
        EXPECT_EQ(ComputedStyle(view, "h1", "font-family"), "Roboto, sans-serif");
        EXPECT_EQ(OnElement(view, ".memory-block:not(.active) p", "e.textContent.split(' ')[0]"),
                  "Free");
        EXPECT_EQ(OnElement(view, "#usedmem", "e.parentElement.textContent.endsWith(' Gb')"),
                  "true");
    });
}

}  // namespace
