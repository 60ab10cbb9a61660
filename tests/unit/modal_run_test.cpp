/*
 * Tests how CDialog::DoModal runs against the scripted backend. QueueModalStep stores callbacks,
 * and the tests rely on each modal loop running the next stored step while it is active.
 * LastWindow is then the dialog just created. The tests check the result that each way of ending a
 * dialog gives, and that the window is destroyed afterward. They also check -1 when creation
 * fails. In nested runs, a new dialog is owned by the last active pop-up of the main window (or by
 * its given parent), and its owners are disabled until it ends.
 */
#include <functional>

#include "platform/framework/dhtml_dialog.h"
#include "platform/framework/dialog.h"
#include "scripted_fixture.h"

namespace {

// A template the backend can build; 999 below is one it cannot.
constexpr UINT kPlainTemplate = 102;
constexpr UINT kPage = 104;

using platform::DialogKey;
using platform::scripted::ScriptedWindow;
using ModalRun = ScriptedTest;

TEST_F(ModalRun, ResultsOfTheWaysADialogEnds) {
    // Each row pairs a way of ending the dialog with the result DoModal must return.
    const struct {
        const char* way;
        std::function<void(ScriptedWindow&, CDialog&)> end;
        INT_PTR expected;
    } cases[] = {
        {"Escape", [](ScriptedWindow& w, CDialog&) { w.PressKey(DialogKey::Escape); }, IDCANCEL},
        {"Enter", [](ScriptedWindow& w, CDialog&) { w.PressKey(DialogKey::Enter); }, IDOK},
        {"window manager's close", [](ScriptedWindow& w, CDialog&) { w.RequestClose(); }, IDCANCEL},
        {"system Close command",
         [](ScriptedWindow&, CDialog& d) { d.SendMessage(WM_SYSCOMMAND, SC_CLOSE); }, IDCANCEL},
        {"EndDialog", [](ScriptedWindow&, CDialog& d) { d.EndDialog(7); }, 7},
    };
    for (const auto& c : cases) {
        CDialog dialog(kPlainTemplate);
        // The step captures the loop's dialog by reference and ends it from inside its own modal
        // loop.
        backend.QueueModalStep([&] { c.end(LastWindow(), dialog); });
        EXPECT_EQ(dialog.DoModal(), c.expected) << c.way;
        // After DoModal returns, no native window may be left for any ending.
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << c.way << ": the window is destroyed";
        EXPECT_TRUE(backend.windows().empty()) << c.way;
    }
}

TEST_F(ModalRun, MinusOneWhenTheDialogCannotBeCreated) {
    CDialog missing_template(999);
    EXPECT_EQ(missing_template.DoModal(), -1);
    EXPECT_TRUE(backend.windows().empty());

    // The template exists, but the page fails to build. That is still -1, and the dialog window
    // made first is torn down as well.
    backend.page_creation_fails = true;
    CDHtmlDialog no_page(kPlainTemplate, kPage);
    EXPECT_EQ(no_page.DoModal(), -1);
    EXPECT_TRUE(backend.windows().empty());
}

TEST_F(ModalRun, OwnedByTheLastActivePopUpOfTheMainWindowWhichWaitsDisabled) {
    CDialog main_window(kPlainTemplate);
    // Setting the main window is what lets later dialogs find their owner through it.
    application.m_pMainWnd = &main_window;
    CDialog about(kPlainTemplate);
    CDialog completion(kPlainTemplate);
    ScriptedWindow* main_native = nullptr;
    ScriptedWindow* about_native = nullptr;

    // Step 1 runs in the main window's loop. The nested About run returns IDOK once step 2 presses
    // Enter. After that, the main window is enabled again and activated once.
    backend.QueueModalStep([&] {
        main_native = &LastWindow();
        EXPECT_EQ(main_native->owner, nullptr) << "the main window is unowned";
        EXPECT_EQ(about.DoModal(), IDOK);
        EXPECT_TRUE(main_native->enabled);
        EXPECT_EQ(main_native->times_activated, 1);
        main_native->PressKey(DialogKey::Escape);
    });
    // Step 2 runs in the About loop: About is owned by the main window, which stays disabled
    // meanwhile.
    backend.QueueModalStep([&] {
        about_native = &LastWindow();
        EXPECT_EQ(about_native->owner, main_native);
        EXPECT_FALSE(main_native->enabled);
        EXPECT_EQ(completion.DoModal(), IDCANCEL);
        EXPECT_TRUE(about_native->enabled);
        EXPECT_FALSE(main_native->enabled) << "still under the About box";
        about_native->PressKey(DialogKey::Enter);
    });
    // Step 3 runs in the completion loop. Escape on the main window and a close request on About
    // are ignored because both are disabled. Only Escape on the completion dialog ends it, and the
    // stack unwinds: IDCANCEL, then IDOK, then the main window's Escape from step 1.
    backend.QueueModalStep([&] {
        ScriptedWindow& completion_native = LastWindow();
        EXPECT_EQ(completion_native.owner, about_native) << "the last active pop-up owns it";
        EXPECT_FALSE(about_native->enabled);
        EXPECT_FALSE(main_native->enabled);
        main_native->PressKey(DialogKey::Escape);
        about_native->RequestClose();
        EXPECT_TRUE(IsWindow(&about)) << "disabled windows take no input";
        completion_native.PressKey(DialogKey::Escape);
    });
    EXPECT_EQ(main_window.DoModal(), IDCANCEL);
    EXPECT_EQ(application.m_pMainWnd, nullptr) << "cleared when the main window goes";
}

TEST_F(ModalRun, ADialogWithAParentIsOwnedThroughIt) {
    CDialog parent(kPlainTemplate);
    // Passing the parent makes its native window the owner, without relying on m_pMainWnd.
    CDialog child(kPlainTemplate, &parent);
    backend.QueueModalStep([&] {
        ScriptedWindow& parent_native = LastWindow();
        // Queued from inside the parent's step, so it is the step the child's loop runs next.
        backend.QueueModalStep([&] {
            EXPECT_EQ(LastWindow().owner, &parent_native);
            LastWindow().PressKey(DialogKey::Escape);
        });
        child.DoModal();
        parent_native.PressKey(DialogKey::Escape);
    });
    EXPECT_EQ(parent.DoModal(), IDCANCEL);
}

}  // namespace
