#include <functional>

#include "platform/module_path.h"
#include "platform/res_address.h"
#include "scripted_fixture.h"
#include "windows/harborlight_dlg.h"

namespace {

using platform::DialogKey;
using platform::scripted::ScriptedPage;
using platform::scripted::ScriptedWindow;

class MainWindow : public ScriptedTest {
  protected:
    MainWindow() { application.m_pMainWnd = &dialog; }

    // The main page's elements as the page carries them.
    static void LoadMainPage(ScriptedPage& page) {
        page.LoadDocument({{"ButtonCancel", "X"},
                           {"run", "Start Optimization"},
                           {"stop", "Cancel"},
                           {"totalmem", "1024"},
                           {"usedmem", "124"},
                           {"freemem", "900"}});
    }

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
        EXPECT_EQ(PageOf(window).navigations, (std::vector<std::string>{platform::FormatPageAddress(
                                                  platform::ModulePathUtf8(), 104)}));
        window.PressKey(DialogKey::Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(MainWindow, EveryWayOfClosingIt) {
    const struct {
        const char* way;
        std::function<void(ScriptedWindow&, ScriptedPage&)> close;
        INT_PTR expected;
    } cases[] = {
        {"the X mark",
         [](ScriptedWindow&, ScriptedPage& p) { EXPECT_EQ(p.Click("ButtonCancel"), S_OK); },
         IDCANCEL},
        {"Escape", [](ScriptedWindow& w, ScriptedPage&) { w.PressKey(DialogKey::Escape); },
         IDCANCEL},
        {"Enter", [](ScriptedWindow& w, ScriptedPage&) { w.PressKey(DialogKey::Enter); }, IDOK},
        {"the window manager", [](ScriptedWindow& w, ScriptedPage&) { w.RequestClose(); },
         IDCANCEL},
    };
    for (const auto& c : cases) {
        CHarborlightDlg window;
        application.m_pMainWnd = &window;
        backend.QueueModalStep([&] {
            ScriptedWindow& native = LastWindow();
            ScriptedPage& page = PageOf(native);
            LoadMainPage(page);
            c.close(native, page);
        });
        EXPECT_EQ(window.DoModal(), c.expected) << c.way;
    }
}

TEST_F(MainWindow, ClicksElsewhereOnThePageDoNothing) {
    backend.QueueModalStep([this] {
        ScriptedPage& page = PageOf(LastWindow());
        LoadMainPage(page);
        for (const char* id : {"totalmem", "usedmem", "freemem", "buttoncancel", ""}) {
            EXPECT_EQ(page.Click(id), DISP_E_MEMBERNOTFOUND) << id;
        }
        EXPECT_TRUE(IsWindow(&dialog));
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(MainWindow, MinusOneAndNothingShownWithoutAPage) {
    backend.page_creation_fails = true;
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(backend.windows().empty());
}

}  // namespace
