/*
 * Drives CHarborlightDlg through the scripted backend. Each test queues a step that runs while
 * DoModal is in its modal loop. The step inspects the scripted window and page, then ends the
 * dialog with a key, a click or EndDialog, so DoModal returns the expected code. The fixture makes
 * the dialog the application's main window before any test runs it.
 */
#include <functional>

#include "dialog_cases.h"
#include "platform/system/module_path.h"
#include "platform/bundle/res_address.h"
#include "scripted_fixture.h"
#include "windows/harborlight_dlg.h"

namespace {

using platform::DialogKey;
using platform::scripted::ScriptedPage;
using platform::scripted::ScriptedWindow;

class MainWindow : public ScriptedTest {
  protected:
    MainWindow() { application.m_pMainWnd = &dialog; }

    CHarborlightDlg dialog;
};

TEST_F(MainWindow, ItsWindowTextIconsSizeAndPage) {
    backend.QueueModalStep([this] {
        ScriptedWindow& window = LastWindow();
        EXPECT_EQ(window.layout.client_width, 718);
        EXPECT_EQ(window.layout.client_height, 461);
        EXPECT_FALSE(window.layout.has_caption);
        EXPECT_EQ(window.title, "Quillbright");
        EXPECT_EQ(dialog.GetWindowTextW(), L"Quillbright");
        const HICON program_icon = LoadIconW(nullptr, MAKEINTRESOURCEW(128));
        ASSERT_NE(program_icon, nullptr);
        EXPECT_EQ(window.small_icon, program_icon);
        EXPECT_EQ(window.big_icon, program_icon);
        EXPECT_TRUE(window.shown);
        EXPECT_EQ(window.owner, nullptr);
        // The page opens once, at the address the platform layer builds from the module's path and
        // resource 104.
        EXPECT_EQ(PageOf(window).navigations, (std::vector<std::string>{platform::FormatPageAddress(
                                                  platform::ModulePathUtf8(), 104)}));
        // Escape ends the dialog, so DoModal returns IDCANCEL.
        window.PressKey(DialogKey::Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(MainWindow, EveryWayOfClosingIt) {
    for (const auto& c : kCloseWays) {
        // Each way gets a fresh dialog, registered as the main window before its DoModal.
        CHarborlightDlg window;
        application.m_pMainWnd = &window;
        backend.QueueModalStep([&] {
            ScriptedWindow& native = LastWindow();
            ScriptedPage& page = PageOf(native);
            page.LoadDocument(kMainPageElements);
            c.close(native, page);
        });
        EXPECT_EQ(window.DoModal(), c.expected) << c.way;
    }
}

TEST_F(MainWindow, ClicksElsewhereOnThePageDoNothing) {
    backend.QueueModalStep([this] {
        ScriptedPage& page = PageOf(LastWindow());
        page.LoadDocument(kMainPageElements);
        for (const char* id : {"totalmem", "usedmem", "freemem", "buttoncancel", ""}) {
            // Elements without a handler, and the empty id, report DISP_E_MEMBERNOTFOUND and leave
            // the window open.
            EXPECT_EQ(page.Click(id), DISP_E_MEMBERNOTFOUND) << id;
        }
        EXPECT_TRUE(IsWindow(&dialog));
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(MainWindow, MinusOneAndNothingShownWithoutAPage) {
    backend.page_creation_fails = true;
    // When the page cannot be created, DoModal returns -1 and no window is left behind.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(backend.windows().empty());
}

}  // namespace
