#include <string>
#include <vector>

#include "gtk_harness.h"
#include "page_probe.h"
#include "windows/optimized_dlg.h"

namespace {

using namespace harness;

class CompletionPage : public ::testing::Test {
  protected:
    CompletionPage() { AfxGetApp()->m_pMainWnd = &dialog; }

    // Runs `steps` on the shown page; they end the window.
    INT_PTR OnThePage(const std::function<void(WebKitWebView*)>& steps) {
        WhileRunning(dialog, [&] {
            ASSERT_TRUE(WaitForPage(dialog));
            steps(NewestView());
        });
        return dialog.DoModal();
    }

    COptimizedDlg dialog;
};

TEST_F(CompletionPage, SaysOnlyWhatIsTrue) {
    OnThePage([this](WebKitWebView* view) {
        EXPECT_EQ(Evaluate(view,
                           "[...document.querySelectorAll('.program-haed p')]"
                           ".map(p => p.textContent).join('|')"),
                  "OPTIMIZING IS FINISHED|YOUR MEMORY FIGURES ARE UP TO DATE");
        EXPECT_EQ(Evaluate(view,
                           "[...document.querySelectorAll('.content-r span')]"
                           ".map(s => s.textContent).join('|')"),
                  "Free & used memory - Measured afresh|Figures - As the system reports them|"
                  "Running programs - Left untouched|Your files & settings - Left untouched");
        dialog.EndDialog(IDCANCEL);
    });
}

TEST_F(CompletionPage, LayoutAsDesigned) {
    OnThePage([this](WebKitWebView* view) {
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
            const std::string span = ".content-r span:nth-of-type(" + std::to_string(line) + ")";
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
                LayoutBox(view, ".content-r span:nth-of-type(" + std::to_string(line) + ")");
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
    const INT_PTR result = OnThePage([this](WebKitWebView* view) {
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

}  // namespace
