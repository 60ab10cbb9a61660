/*
 * Checks the real main window through the harness. In each test, WhileRunning supplies a body that
 * runs while the DoModal call after it is in progress. Whatever the body passes to EndDialog, or
 * whatever close it causes, is what DoModal returns and the test checks. Each dialog is made the
 * application's main window before it runs.
 */
#include <functional>

#include "gtk_harness.h"
#include "windows/harborlight_dlg.h"

namespace {

using namespace harness;

// The fill of the page's left figure box, and a point of the window inside that box beside its
// text.
constexpr char kFigureBoxFill[] = "#0099cc";
constexpr int kInFigureBoxX = 60;
constexpr int kInFigureBoxY = 218;

class RealMainWindow : public ::testing::Test {
  protected:
    // Makes every test's dialog the application's main window before the test body starts.
    RealMainWindow() { AfxGetApp()->m_pMainWnd = &dialog; }
    CHarborlightDlg dialog;
};

TEST_F(RealMainWindow, AppearsCentredAndAlreadyPaintedWithItsTextAndIcon) {
    WhileRunning(dialog, [this] {
        auto* native = NativeOf(dialog);
        ASSERT_NE(native, nullptr);
        // Geometry and pixels are read only after the native window reports that it has been
        // revealed.
        ASSERT_TRUE(WaitUntil([native] { return native->revealed(); }));
        GtkWindow* window = native->window();
        // The first frame drawn in place already shows the page, never a blank window.
        GdkFrameClock* clock = gtk_widget_get_frame_clock(GTK_WIDGET(window));
        ASSERT_NE(clock, nullptr);
        // The counter is read now, and the test waits for it to grow. That means the pixel check
        // comes after at least one frame has been drawn in place.
        const gint64 painted_frames = gdk_frame_clock_get_frame_counter(clock);
        ASSERT_TRUE(
            WaitUntil([&] { return gdk_frame_clock_get_frame_counter(clock) > painted_frames; }));
        int x = 0, y = 0, width = 0, height = 0;
        gtk_window_get_position(window, &x, &y);
        gtk_window_get_size(window, &width, &height);
        // Syncing the display before sampling makes pending requests take effect, so the screen
        // pixel is not read early.
        gdk_display_sync(gdk_display_get_default());
        // The box offset is relative to the window, so it is added to the window's screen
        // position.
        EXPECT_EQ(ScreenPixel(x + kInFigureBoxX, y + kInFigureBoxY), kFigureBoxFill);

        EXPECT_EQ(width, 718);
        EXPECT_EQ(height, 461);
        EXPECT_FALSE(gtk_window_get_decorated(window));
        GdkRectangle area;
        // Uses the primary monitor's work area, or the first monitor's when there is no primary.
        gdk_monitor_get_workarea(
            gdk_display_get_primary_monitor(gdk_display_get_default()) != nullptr
                ? gdk_display_get_primary_monitor(gdk_display_get_default())
                : gdk_display_get_monitor(gdk_display_get_default(), 0),
            &area);
        // Centred within the work area: with a work area at x 0 and 1920 wide, x must be (1920 -
        // 718) / 2 = 601.
        EXPECT_EQ(x, area.x + (area.width - 718) / 2);
        EXPECT_EQ(y, area.y + (area.height - 461) / 2);
        EXPECT_STREQ(gtk_window_get_title(window), "Quillbright");
        GList* icons = gtk_window_get_icon_list(window);
        EXPECT_EQ(g_list_length(icons), 6u);
        g_list_free(icons);
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// A click on the page's ButtonCancel element ends the dialog as IDCANCEL.
TEST_F(RealMainWindow, TheXMarkClosesItAsCancelled) {
    WhileRunning(dialog, [this] {
        ASSERT_TRUE(WaitForPage(dialog));
        Click(NewestView(), "ButtonCancel");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(RealMainWindow, KeysAndTheWindowManagersClose) {
    // Each way of closing is paired with the result DoModal must give for it.
    const struct {
        const char* way;
        std::function<void(GtkWindow*)> close;
        INT_PTR expected;
    } cases[] = {
        {"Escape", [](GtkWindow* w) { TypeKey(w, GDK_KEY_Escape); }, IDCANCEL},
        {"Enter", [](GtkWindow* w) { TypeKey(w, GDK_KEY_Return); }, IDOK},
        {"the window manager's close", [](GtkWindow* w) { gtk_window_close(w); }, IDCANCEL},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh dialog, because a finished DoModal cannot be reused. The main
        // window pointer is moved to that dialog.
        CHarborlightDlg window;
        AfxGetApp()->m_pMainWnd = &window;
        WhileRunning(window, [&] {
            ASSERT_TRUE(WaitForPage(window));
            c.close(NativeOf(window)->window());
        });
        // The case name is streamed so that a failure says which way of closing broke.
        EXPECT_EQ(window.DoModal(), c.expected) << c.way;
    }
}

}  // namespace

namespace {

using namespace harness;

// Counts the OK commands that reach the main window.
class CountingMainWindow : public CHarborlightDlg {
  public:
    // Counts the command, then forwards it so that the base class still handles OK.
    void OnOK() override {
        ++ok_commands;
        CHarborlightDlg::OnOK();
    }
    int ok_commands = 0;
};

TEST(RealMainWindowKeys, AKeyThePageConsumesIsNoDialogKey) {
    CountingMainWindow window;
    AfxGetApp()->m_pMainWnd = &window;
    WhileRunning(window, [&] {
        ASSERT_TRUE(WaitForPage(window));
        WebKitWebView* view = NewestView();
        // Adds a page listener that cancels Enter and counts it. The trailing 1 gives the
        // evaluation a plain result.
        Evaluate(view,
                 "window.enterSeen = 0; document.addEventListener('keydown', (e) => {"
                 " if (e.key === 'Enter') { e.preventDefault(); ++window.enterSeen; } }); 1");
        TypeKey(NativeOf(window)->window(), GDK_KEY_Return);
        ASSERT_TRUE(WaitUntil([view] { return Evaluate(view, "window.enterSeen") == "1"; }));
        // The extra pumping gives any OK command that would follow time to arrive, so a count of
        // zero is not just early.
        PumpFor(300);
        EXPECT_EQ(window.ok_commands, 0) << "the page took Enter";
        TypeKey(NativeOf(window)->window(), GDK_KEY_Escape);
    });
    // Escape still ends the window as cancelled, and no OK command arrived at any point.
    EXPECT_EQ(window.DoModal(), IDCANCEL);
    EXPECT_EQ(window.ok_commands, 0);
}

}  // namespace
