#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "gtk_harness.h"
#include "page_probe.h"
#include "platform/system/text.h"
#include "windows/optimized_dlg.h"

namespace {

using namespace harness;

constexpr DWORDLONG kGiB = 1024ull * 1024 * 1024;
const MemorySample kSample{8 * kGiB, 6 * kGiB};

class CompletionPage : public ::testing::Test {
  protected:
    // Opens the completion window with `sample` and runs `steps` on its shown page; they end
    // the window.
    INT_PTR OnThePage(const std::optional<MemorySample>& sample,
                      const std::function<void(COptimizedDlg&, WebKitWebView*)>& steps) {
        COptimizedDlg dialog(sample);
        AfxGetApp()->m_pMainWnd = &dialog;
        WhileRunning(dialog, [&] {
            ASSERT_TRUE(WaitForPage(dialog));
            steps(dialog, NewestView());
        });
        return dialog.DoModal();
    }

    INT_PTR OnThePage(const std::function<void(COptimizedDlg&, WebKitWebView*)>& steps) {
        return OnThePage(kSample, steps);
    }
};

// What the page shows, as the user reads it: texts hidden by their style left out.
std::string ShownTextsOf(WebKitWebView* view, const std::string& selector) {
    return Evaluate(view, "[...document.querySelectorAll('" + selector +
                              "')].map(e => e.innerText.trim()).join('|')");
}

// The page says only what is true: what was measured, or that nothing could be.
TEST_F(CompletionPage, SaysOnlyWhatIsTrue) {
    const struct {
        std::optional<MemorySample> sample;
        const char* header;
        const char* lines;
    } cases[] = {
        {kSample, "OPTIMIZING IS FINISHED|YOUR MEMORY FIGURES ARE UP TO DATE",
         "FREE & USED MEMORY - MEASURED AFRESH|FIGURES - AS THE SYSTEM REPORTS THEM|"
         "RUNNING PROGRAMS - LEFT UNTOUCHED|YOUR FILES & SETTINGS - LEFT UNTOUCHED"},
        {std::nullopt, "OPTIMIZING IS FINISHED|YOUR MEMORY FIGURES COULD NOT BE READ",
         "FREE & USED MEMORY - NOT READABLE NOW|FIGURES - SHOWN AS --|"
         "RUNNING PROGRAMS - LEFT UNTOUCHED|YOUR FILES & SETTINGS - LEFT UNTOUCHED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        OnThePage(c.sample, [&](COptimizedDlg& dialog, WebKitWebView* view) {
            EXPECT_EQ(ShownTextsOf(view, ".program-haed p"), c.header);
            EXPECT_EQ(ShownTextsOf(view, ".content-r > span"), c.lines);
            dialog.EndDialog(IDCANCEL);
        });
    }
}

// The ring as the page drew it. Angles are in degrees clockwise from the top.
struct DrawnRing {
    double left = 0, top = 0;           // of the drawing in the page
    double centre_x = 0, centre_y = 0;  // in the page
    double radius = 0;                  // of the band's centre line
    double inner_radius = 0;
};

DrawnRing RingOf(WebKitWebView* view) {
    const std::vector<double> numbers = Numbers(OnElement(
        view, ".ring-line",
        "(r => [r.left, r.top, e.cx.baseVal.value, e.cy.baseVal.value, e.r.baseVal.value,"
        " parseFloat(getComputedStyle(document.querySelector('.band')).strokeWidth)].join(' '))"
        "(e.ownerSVGElement.getBoundingClientRect())"));
    if (numbers.size() != 6) {
        ADD_FAILURE() << "the page has no ring";
        return {};
    }
    return {numbers[0],
            numbers[1],
            numbers[0] + numbers[2],
            numbers[1] + numbers[3],
            numbers[4],
            numbers[4] - numbers[5] / 2};
}

double AngleOf(const DrawnRing& ring, double x, double y) {
    const double degrees =
        std::atan2(x - ring.centre_x, ring.centre_y - y) * 180.0 / 3.14159265358979323846;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// The difference b - a, taken the short way round, from -180 to 180.
double Turn(double a, double b) {
    return std::remainder(b - a, 360.0);
}

struct DrawnSegment {
    bool shown = false;
    double from = 0, to = 0, sweep = 0;  // where its arc starts, ends, and how far it turns
    bool label_shown = false;
    double tip_angle = 0, tip_radius = 0;  // where its label's leader ends
};

DrawnSegment SegmentOf(WebKitWebView* view, const DrawnRing& ring, const std::string& name) {
    DrawnSegment segment;
    segment.shown = ComputedStyle(view, ".segment." + name, "display") != "none";
    segment.label_shown = ComputedStyle(view, ".label." + name, "display") != "none";
    const std::vector<double> arc = Numbers(
        OnElement(view, "#" + name + "-arc",
                  "(n => (a => (b => [a.x, a.y, b.x, b.y, n].join(' '))(e.getPointAtLength(n)))"
                  "(e.getPointAtLength(0)))(e.getTotalLength())"));
    if (arc.size() == 5) {
        segment.from = AngleOf(ring, ring.left + arc[0], ring.top + arc[1]);
        segment.to = AngleOf(ring, ring.left + arc[2], ring.top + arc[3]);
        segment.sweep = arc[4] / ring.radius * 180.0 / 3.14159265358979323846;
    }
    const std::vector<double> tip =
        Numbers(OnElement(view, ".label." + name + " .tip",
                          "(r => [r.left + r.width / 2, r.top + r.height / 2].join(' "
                          "'))(e.getBoundingClientRect())"));
    if (tip.size() == 2) {
        segment.tip_angle = AngleOf(ring, tip[0], tip[1]);
        segment.tip_radius = std::hypot(tip[0] - ring.centre_x, tip[1] - ring.centre_y);
    }
    return segment;
}

// The arc was drawn from `from` clockwise through `sweep` degrees, to within a degree at each
// end; its label points at a point of it on the band.
void ExpectSegment(const DrawnRing& ring, const DrawnSegment& drawn, double from, double sweep) {
    ASSERT_TRUE(drawn.shown);
    EXPECT_LE(std::abs(Turn(from, drawn.from)), 1.0) << "starts at " << drawn.from;
    EXPECT_LE(std::abs(Turn(from + sweep, drawn.to)), 1.0) << "ends at " << drawn.to;
    EXPECT_LE(std::abs(drawn.sweep - sweep), 2.0) << "turns " << drawn.sweep;
    ASSERT_TRUE(drawn.label_shown);
    EXPECT_NEAR(drawn.tip_radius, ring.radius, 0.5);
    const double into = std::fmod(drawn.tip_angle - from + 360.0, 360.0);
    EXPECT_LT(into, sweep) << "the label points at " << drawn.tip_angle;
}

enum class Ink { Used, Free, Neutral, Other };

Ink InkOf(const Colour& c) {
    if (c.blue > c.red + 40 && c.blue >= c.green) {
        return Ink::Used;
    }
    if (c.green > c.red + 40 && c.green > c.blue + 40) {
        return Ink::Free;
    }
    const int spread = std::max({c.red, c.green, c.blue}) - std::min({c.red, c.green, c.blue});
    return spread < 30 && c.red > 100 ? Ink::Neutral : Ink::Other;
}

// The band's colour at every whole degree, read off the screen a little inside its middle,
// where no leader reaches.
std::vector<Ink> BandInks(WebKitWebView* view, const DrawnRing& ring) {
    const PageSnapshot snapshot(view);
    EXPECT_TRUE(snapshot.taken());
    const double radius = ring.inner_radius + 4.0;
    std::vector<Ink> inks;
    for (int degree = 0; degree < 360; ++degree) {
        const double radians = degree * 3.14159265358979323846 / 180.0;
        inks.push_back(InkOf(snapshot.At(ring.centre_x + radius * std::sin(radians),
                                         ring.centre_y - radius * std::cos(radians))));
    }
    return inks;
}

// The ring shows the split of the sample the window was given: used memory back from the top,
// free memory on from it, each labelled, in the colours of each.
TEST_F(CompletionPage, TheRingDrawsTheSplitOfItsSample) {
    const struct {
        const char* name;
        DWORDLONG total, available;
    } cases[] = {
        {"2 % used", 50 * kGiB, 49 * kGiB},   {"50 % used", 16 * kGiB, 8 * kGiB},
        {"87.5 % used", 16 * kGiB, 2 * kGiB}, {"100 % used", 16 * kGiB, 0},
        {"0 % used", 16 * kGiB, 16 * kGiB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MemorySample sample{c.total, c.available};
        const double used =
            360.0 * static_cast<double>(c.total - c.available) / static_cast<double>(c.total);
        OnThePage(sample, [&](COptimizedDlg& dialog, WebKitWebView* view) {
            const DrawnRing ring = RingOf(view);
            EXPECT_EQ(ComputedStyle(view, ".segment.neutral", "display"), "none");
            const DrawnSegment used_segment = SegmentOf(view, ring, "used");
            const DrawnSegment free_segment = SegmentOf(view, ring, "free");
            if (used > 0) {
                SCOPED_TRACE("used");
                ExpectSegment(ring, used_segment, 360.0 - used, used);
            } else {
                EXPECT_FALSE(used_segment.shown);
                EXPECT_FALSE(used_segment.label_shown);
            }
            if (used < 360) {
                SCOPED_TRACE("free");
                ExpectSegment(ring, free_segment, 0.0, 360.0 - used);
            } else {
                EXPECT_FALSE(free_segment.shown);
                EXPECT_FALSE(free_segment.label_shown);
            }
            // On screen, clear of the two boundaries by two degrees.
            const std::vector<Ink> inks = BandInks(view, ring);
            for (int degree = 0; degree < 360; ++degree) {
                const bool near_a_boundary =
                    used > 0 && used < 360 &&
                    (std::abs(Turn(0, degree)) < 2 || std::abs(Turn(360 - used, degree)) < 2);
                if (near_a_boundary) {
                    continue;
                }
                const Ink expected = degree >= 360.0 - used ? Ink::Used : Ink::Free;
                EXPECT_EQ(inks[degree], expected) << "at " << degree << " degrees";
            }
            const MemoryFigures figures = FiguresOf(sample);
            EXPECT_EQ(OnElement(view, ".ring", "e.getAttribute('aria-label')"),
                      "Used memory " + platform::ToUtf8(figures.used) + " GB, free memory " +
                          platform::ToUtf8(figures.free) + " GB, of " +
                          platform::ToUtf8(figures.total) + " GB");
            dialog.EndDialog(IDCANCEL);
        });
    }
}

// Without a sample the ring shows no split and no labels: one neutral band all round.
TEST_F(CompletionPage, WithoutASampleTheRingShowsNoSplit) {
    OnThePage(std::nullopt, [](COptimizedDlg& dialog, WebKitWebView* view) {
        const DrawnRing ring = RingOf(view);
        EXPECT_NE(ComputedStyle(view, ".segment.neutral", "display"), "none");
        for (const char* name : {"used", "free"}) {
            const DrawnSegment segment = SegmentOf(view, ring, name);
            EXPECT_FALSE(segment.shown) << name;
            EXPECT_FALSE(segment.label_shown) << name;
        }
        const std::vector<Ink> inks = BandInks(view, ring);
        EXPECT_EQ(std::count(inks.begin(), inks.end(), Ink::Neutral), 360);
        EXPECT_EQ(OnElement(view, ".ring", "e.getAttribute('aria-label')"),
                  "Your memory figures could not be read");
        dialog.EndDialog(IDCANCEL);
    });
}

TEST_F(CompletionPage, LayoutAsDesigned) {
    OnThePage([](COptimizedDlg& dialog, WebKitWebView* view) {
        EXPECT_EQ(LayoutBox(view, ".program-wind-end").width, 600);
        EXPECT_EQ(LayoutBox(view, ".program-haed .container").width, 600);
        // The header picture unscaled from the top left, cut at the band's right edge.
        EXPECT_EQ(NaturalSize(view, "res:/CUS/#133"), "718x107");
        EXPECT_EQ(ComputedStyle(view, ".program-haed", "background-image"),
                  "url(\"res:/CUS/#133\")");
        EXPECT_EQ(ComputedStyle(view, ".program-haed", "background-size"), "auto");
        const struct {
            const char* selector;
            const char* size;
            const char* weight;
        } header_lines[] = {{".program-haed p:nth-of-type(1)", "31px", "700"},
                            {".program-haed p:nth-of-type(2)", "24px", "400"}};
        for (const auto& line : header_lines) {
            EXPECT_EQ(ComputedStyle(view, line.selector, "color"), "rgb(255, 255, 255)");
            EXPECT_EQ(ComputedStyle(view, line.selector, "text-align"), "center");
            EXPECT_EQ(ComputedStyle(view, line.selector, "font-size"), line.size);
            EXPECT_EQ(ComputedStyle(view, line.selector, "font-weight"), line.weight);
        }
        // The content area tiled with the stripes; the picture at the left.
        EXPECT_EQ(NaturalSize(view, "res:/PNG/#132"), "28x28");
        EXPECT_EQ(ComputedStyle(view, ".program-wind-end .program-content", "background-image"),
                  "url(\"res:/PNG/#132\")");
        EXPECT_EQ(ComputedStyle(view, ".program-wind-end .program-content", "background-repeat"),
                  "repeat");
        EXPECT_EQ(OnElement(view, ".content-l img",
                            "e.complete + ' ' + e.naturalWidth + 'x' + "
                            "e.naturalHeight"),
                  "true 242x197");
        // Each result line in capitals with its check-mark bullet 35 px to its left.
        EXPECT_EQ(NaturalSize(view, "res:/PNG/#134"), "23x23");
        for (int line = 1; line <= 4; ++line) {
            const std::string span = ".content-r > span:nth-of-type(" + std::to_string(line) + ")";
            EXPECT_EQ(ComputedStyle(view, span, "text-transform"), "uppercase");
            EXPECT_EQ(ComputedStyle(view, span, "color"), "rgb(31, 44, 48)");
            EXPECT_EQ(ComputedStyle(view, span, "left", "::before"), "-35px");
            EXPECT_EQ(ComputedStyle(view, span, "top", "::before"), "-2px");
            EXPECT_EQ(ComputedStyle(view, span, "width", "::before"), "22px");
            EXPECT_EQ(ComputedStyle(view, span, "height", "::before"), "23px");
            EXPECT_EQ(ComputedStyle(view, span, "background-image", "::before"),
                      "url(\"res:/PNG/#134\")");
        }
        // Every result line is whole inside the window.
        for (int line = 1; line <= 4; ++line) {
            const Box box =
                LayoutBox(view, ".content-r > span:nth-of-type(" + std::to_string(line) + ")");
            EXPECT_LE(box.top + box.height, 321) << "result line " << line << " is cut off";
        }
        EXPECT_EQ(ComputedStyle(view, "#ButtonCancel", "margin"), "-5px -10px 0px 10px");
        const Box close = LayoutBox(view, "#ButtonCancel");
        EXPECT_GT(close.left, 540);
        EXPECT_LE(close.left + close.width, 601);
        EXPECT_GE(close.top, 0);
        dialog.EndDialog(IDCANCEL);
    });
}

// The page cancels the keys that would move the view; Enter still reaches the window.
TEST_F(CompletionPage, KeysThatWouldMoveTheViewAreCancelled) {
    const INT_PTR result = OnThePage([](COptimizedDlg& dialog, WebKitWebView* view) {
        GtkWindow* window = NativeOf(dialog)->window();
        const std::vector<guint> keys = {GDK_KEY_Page_Up, GDK_KEY_Page_Down, GDK_KEY_End,
                                         GDK_KEY_Home,    GDK_KEY_Left,      GDK_KEY_Up,
                                         GDK_KEY_Right,   GDK_KEY_Down,      GDK_KEY_a};
        const std::vector<bool> expected = {true, true, true, true, true, true, true, true, false};
        EXPECT_EQ(KeysCancelled(view, window, keys), expected);
        TypeKey(window, GDK_KEY_Return);
    });
    EXPECT_EQ(result, IDOK);
}

// Tab focuses the close mark, with a visible ring; Enter on it closes the window as the mark
// does, not as the window's own Enter would.
TEST_F(CompletionPage, TheCloseMarkWorksFromTheKeyboard) {
    const INT_PTR result = OnThePage([](COptimizedDlg& dialog, WebKitWebView* view) {
        GtkWindow* window = NativeOf(dialog)->window();
        TypeKey(window, GDK_KEY_Tab);
        ASSERT_TRUE(WaitUntil(
            [view] { return Evaluate(view, "document.activeElement.id") == "ButtonCancel"; }));
        EXPECT_EQ(ComputedStyle(view, "#ButtonCancel", "outline-style"), "solid");
        TypeKey(window, GDK_KEY_Return);
    });
    EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
