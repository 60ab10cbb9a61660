/*
 * Tests the completion window, COptimizedDlg, opened from inside the main window's modal loop on
 * the scripted backend. Each test queues a step for the main window's loop that builds the
 * completion window. That step queues a second step for the completion window's own loop, so the
 * nested DoModal calls run in the order a user sees them. The checks cover ownership and enabling
 * of both windows, the page navigated to, the result of each way of closing, the memory figures
 * written into the page, and the result when no page can be made.
 */
#include <functional>

#include "dialog_cases.h"
#include "platform/system/module_path.h"
#include "platform/bundle/res_address.h"
#include "resources/resource_ids.h"
#include "scripted_fixture.h"
#include "windows/harborlight_dlg.h"
#include "windows/optimized_dlg.h"

namespace {

using platform::DialogKey;
using platform::scripted::ScriptedPage;
using platform::scripted::ScriptedWindow;

constexpr DWORDLONG kGiB = 1024ull * 1024 * 1024;
// Eight GiB total with six free, so the page should show 2.00 used and a share of 0.250000.
const MemorySample kSample{8 * kGiB, 6 * kGiB};

// The completion window opened from a step of the running main window.
class CompletionWindow : public ScriptedTest {
  public:
    // Points the application's main window at the dialog this fixture runs, which is the window
    // the completion window is expected to sit over.
    CompletionWindow() { application.m_pMainWnd = &main_dialog; }

    // Runs the completion window modally from inside the main window's modal loop, with
    // `while_open` as the completion window's first step, and gives its result.
    INT_PTR RunFromMainWindow(const std::function<void(ScriptedWindow&)>& while_open) {
        INT_PTR result = 0;
        // Both lambdas capture by reference. That holds because every captured local outlives the
        // two DoModal calls, and each call returns only after its loop ends.
        backend.QueueModalStep([&] {
            main_window = &LastWindow();
            COptimizedDlg completion(kSample);
            backend.QueueModalStep([&] { while_open(LastWindow()); });
            result = completion.DoModal();
            // Ending the main window once the completion window has returned lets
            // main_dialog.DoModal return.
            main_dialog.EndDialog(IDCANCEL);
        });
        main_dialog.DoModal();
        return result;
    }

    CHarborlightDlg main_dialog;
    ScriptedWindow* main_window = nullptr;
};

TEST_F(CompletionWindow, ShowsItsPageOverTheDisabledMainWindow) {
    const INT_PTR result = RunFromMainWindow([this](ScriptedWindow& window) {
        // 601 by 321 pixels matches template 140's 401 by 198 dialog units after conversion, as
        // the dialog template test checks.
        EXPECT_EQ(window.layout.client_width, 601);
        EXPECT_EQ(window.layout.client_height, 321);
        EXPECT_FALSE(window.layout.has_caption);
        EXPECT_EQ(window.title, "");
        EXPECT_EQ(window.small_icon, nullptr);
        EXPECT_EQ(window.big_icon, nullptr);
        EXPECT_TRUE(window.shown);
        EXPECT_EQ(window.owner, main_window);
        EXPECT_FALSE(main_window->enabled);
        EXPECT_TRUE(window.enabled);
        // The page is resource 103 of the running module, so its address is built from the
        // module's own path.
        EXPECT_EQ(PageOf(window).navigations, (std::vector<std::string>{platform::FormatPageAddress(
                                                  platform::ModulePathUtf8(), 103)}));
        PageOf(window).LoadDocument({{"ButtonCancel", "X"}});
        EXPECT_EQ(PageOf(window).Click("ButtonCancel"), S_OK);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(CompletionWindow, EveryWayOfClosingIt) {
    for (const auto& c : kCloseWays) {
        SCOPED_TRACE(c.way);
        CHarborlightDlg main;
        // Each way of closing gets a fresh main window, so the application's main window is
        // repointed at it before its loop starts.
        application.m_pMainWnd = &main;
        INT_PTR result = 0;
        ScriptedWindow* main_native = nullptr;
        int activations_before = 0;
        backend.QueueModalStep([&] {
            main_native = &LastWindow();
            activations_before = main_native->times_activated;
            COptimizedDlg completion(kSample);
            backend.QueueModalStep([&] {
                ScriptedWindow& window = LastWindow();
                ScriptedPage& page = PageOf(window);
                page.LoadDocument({{"ButtonCancel", "X"}});
                // Element ids are matched case-sensitively, so the misspelled id reaches no
                // handler.
                EXPECT_EQ(page.Click("Buttoncancel"), DISP_E_MEMBERNOTFOUND);
                c.close(window, page);
            });
            result = completion.DoModal();
            EXPECT_TRUE(main_native->enabled);
            // Closing the completion window must activate the main window again, which the rise in
            // the activation count shows.
            EXPECT_GT(main_native->times_activated, activations_before);
            EXPECT_EQ(backend.windows().size(), 1u) << "the completion window is gone";
            main.EndDialog(IDCANCEL);
        });
        main.DoModal();
        EXPECT_EQ(result, c.expected);
    }
}

// The window hands its page the sample as element content, whenever the page binds; without a
// sample the page gets dashes, never numbers.
TEST_F(CompletionWindow, HandsItsPageTheSampleItWasGiven) {
    // Used is total minus free, and the share is used over total printed with six decimals. For
    // example, 23 GiB total and 22.5 free give 0.50 used and 0.5 / 23 = 0.021739.
    const struct {
        std::optional<MemorySample> sample;
        std::vector<std::pair<std::string, std::string>> content;
    } cases[] = {
        {kSample,
         {{"totalmem", "8.00"},
          {"freemem", "6.00"},
          {"usedmem", "2.00"},
          {"usedshare", "0.250000"}}},
        {MemorySample{23 * kGiB, 23 * kGiB - kGiB / 2},
         {{"totalmem", "23.00"},
          {"freemem", "22.50"},
          {"usedmem", "0.50"},
          {"usedshare", "0.021739"}}},
        {std::nullopt,
         {{"totalmem", "--"}, {"freemem", "--"}, {"usedmem", "--"}, {"usedshare", "--"}}},
    };
    for (const auto& c : cases) {
        // The usedshare text labels each case, since it differs across all three.
        SCOPED_TRACE(c.content.back().second);
        CHarborlightDlg main;
        application.m_pMainWnd = &main;
        backend.QueueModalStep([&] {
            COptimizedDlg completion(c.sample);
            backend.QueueModalStep([&] {
                ScriptedPage& page = PageOf(LastWindow());
                page.LoadDocument({{"ButtonCancel", "X"},
                                   {"totalmem", ""},
                                   {"freemem", ""},
                                   {"usedmem", ""},
                                   {"usedshare", ""}});
                for (const auto& [id, text] : c.content) {
                    EXPECT_EQ(page.Content(id), text) << id;
                }
                // A second binding with fewer elements must still receive the value again.
                page.LoadDocument({{"ButtonCancel", "X"}, {"usedshare", ""}});
                EXPECT_EQ(page.Content("usedshare"), c.content.back().second) << "reloaded";
                EXPECT_EQ(page.Click("ButtonCancel"), S_OK);
            });
            completion.DoModal();
            main.EndDialog(IDCANCEL);
        });
        main.DoModal();
    }
}

TEST_F(CompletionWindow, MinusOneAndNothingShownWhenItCannotBeMade) {
    INT_PTR result = 0;
    backend.QueueModalStep([&] {
        ScriptedWindow& main_native = LastWindow();
        // The failure is set after the main window exists, so only the completion window's page
        // fails to be made.
        backend.page_creation_fails = true;
        COptimizedDlg completion(kSample);
        result = completion.DoModal();
        EXPECT_EQ(backend.windows().size(), 1u);
        EXPECT_TRUE(main_native.enabled);
        main_dialog.EndDialog(IDCANCEL);
    });
    main_dialog.DoModal();
    // DoModal gives -1 when the window could not be made.
    EXPECT_EQ(result, -1);
}

// A dialog already open over the main window is its last active pop-up: the completion
// window belongs to it, and both stay disabled beneath it.
TEST_F(CompletionWindow, OpensOverADialogAlreadyOpenOverTheMainWindow) {
    backend.QueueModalStep([&] {
        ScriptedWindow& main_native = LastWindow();
        // A plain CDialog built from IDD_OPTIMIZED_DIALOG is the dialog already open over the main
        // window.
        CDialog pop_up(IDD_OPTIMIZED_DIALOG);
        backend.QueueModalStep([&] {
            ScriptedWindow& pop_up_native = LastWindow();
            COptimizedDlg completion(kSample);
            backend.QueueModalStep([&] {
                ScriptedWindow& window = LastWindow();
                EXPECT_EQ(window.owner, &pop_up_native);
                EXPECT_FALSE(pop_up_native.enabled);
                EXPECT_FALSE(main_native.enabled);
                window.PressKey(DialogKey::Escape);
            });
            EXPECT_EQ(completion.DoModal(), IDCANCEL);
            EXPECT_TRUE(pop_up_native.enabled);
            // The main window stays disabled because the pop-up is still open above it.
            EXPECT_FALSE(main_native.enabled);
            pop_up.EndDialog(IDOK);
        });
        EXPECT_EQ(pop_up.DoModal(), IDOK);
        EXPECT_TRUE(main_native.enabled);
        main_dialog.EndDialog(IDCANCEL);
    });
    main_dialog.DoModal();
}

}  // namespace
