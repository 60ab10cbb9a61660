/*
 * Drives application start-up against a scripted platform backend. The fixture installs the
 * backend around each test. The named mutex "Quillbright" is the single-copy guard, and the tests
 * probe it from outside. In turn, the cases close the main window from its modal step, make page
 * creation fail, and take the guard before start-up.
 */
#include <gtest/gtest.h>

#include "app/harborlight_app.h"
#include "platform/scripted/scripted_backend.h"

namespace {

using platform::DialogKey;

class Application : public ::testing::Test {
  protected:
    // The body runs after both members are built, so the backend is installed before any test
    // step. The destructor uninstalls it before the members are destroyed.
    Application() { platform::InstallBackend(&backend); }
    ~Application() override { platform::InstallBackend(nullptr); }

    platform::scripted::ScriptedBackend backend;
    CHarborlightApp application;
};

TEST_F(Application, RunsTheMainWindowAndReleasesTheGuardAfterIt) {
    backend.QueueModalStep([this] {
        EXPECT_NE(AfxGetMainWnd(), nullptr);
        // Escape ends the main window's modal loop, which lets InitInstance return.
        backend.windows().back()->PressKey(DialogKey::Escape);
    });
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(application.InitInstance()) << "no message loop of its own";
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(AfxGetMainWnd(), nullptr);

    HANDLE guard = CreateMutexW(nullptr, FALSE, L"Quillbright");
    EXPECT_EQ(WaitForSingleObject(guard, 0), WAIT_OBJECT_0) << "the guard was released";
    ReleaseMutex(guard);
}

TEST_F(Application, ReportsAMainWindowThatCannotBeCreatedOnTheDebugTrace) {
    backend.page_creation_fails = true;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(application.InitInstance());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Предупреждение. Не удалось создать диалоговое окно, поэтому работа приложения "
              "неожиданно завершена.\n"
              "Предупреждение. При использовании элементов управления MFC для диалогового окна "
              "невозможно #define _AFX_NO_MFC_CONTROLS_IN_DIALOGS.\n");
}

TEST_F(Application, EndsWithExitCodeOneWhileAnotherCopyHoldsTheGuard) {
    // With the threadsafe style, the death statement runs in a freshly started child process
    // rather than a forked one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    HANDLE guard = CreateMutexW(nullptr, FALSE, L"Quillbright");
    ASSERT_EQ(WaitForSingleObject(guard, 0), WAIT_OBJECT_0);
    EXPECT_EXIT(application.InitInstance(), ::testing::ExitedWithCode(1), "");
    ReleaseMutex(guard);
}

}  // namespace
