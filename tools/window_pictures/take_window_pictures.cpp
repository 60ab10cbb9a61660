// Takes the pictures of the program's three windows that the README shows: the main window with
// its measured figures, the completion window over it and the About box, each as PNG.
//
//   take_window_pictures OUTPUT_DIR      (needs a display; scripts/window_pictures.sh has one)

#include <gtk/gtk.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/afx.h"
#include "platform/gtk/gtk_backend.h"
#include "platform/gtk/native_window.h"
#include "platform/framework/window_timers.h"
#include "platform/gtk/toolkit_start.h"
#include "run/run_state.h"
#include "windows/about_dlg.h"
#include "windows/harborlight_dlg.h"
#include "windows/optimized_dlg.h"

namespace {

// The longest wait, 20 seconds, for the main window to show its figures.
constexpr unsigned kLimitMs = 20000;
// Long enough for the fade of the page's links and for the last frame to reach the screen.
constexpr unsigned kSettleMs = 800;

// Runs non-blocking main-loop iterations, sleeping 1 ms between them, until done holds or the
// deadline passes. It then checks done once more, so a condition met at the deadline still counts.
bool PumpUntil(const std::function<bool()>& done, unsigned limit_ms) {
    const gint64 until = g_get_monotonic_time() + gint64{limit_ms} * 1000;
    while (!done() && g_get_monotonic_time() < until) {
        g_main_context_iteration(nullptr, FALSE);
        g_usleep(1000);
    }
    return done();
}

void PumpFor(unsigned milliseconds) {
    // The condition never holds, so this always pumps for the whole time.
    PumpUntil([] { return false; }, milliseconds);
}

// The backend main starts, which knows the windows' toolkit sides.
platform::gtk::GtkBackend* started_backend = nullptr;

bool Revealed(CWnd& window) {
    // started_backend must be set before this is called; a window with no toolkit side counts as
    // not revealed.
    const auto* native = started_backend->WindowOf(window.native_window());
    return native != nullptr && native->revealed();
}

bool Save(CWnd& window, const std::string& path) {
    GtkWindow* gtk_window = started_backend->WindowOf(window.native_window())->window();
    // Flushes pending requests to the display so the window's position and size read below are
    // current.
    gdk_display_sync(gdk_display_get_default());
    int x = 0, y = 0, width = 0, height = 0;
    gtk_window_get_position(gtk_window, &x, &y);
    gtk_window_get_size(gtk_window, &width, &height);
    GdkPixbuf* picture =
        gdk_pixbuf_get_from_window(gdk_get_default_root_window(), x, y, width, height);
    const bool saved =
        picture != nullptr && gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr);
    if (picture != nullptr) {
        g_object_unref(picture);
    }
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write",
                 path.c_str());
    return saved;
}

// Runs `dialog` modally; once it is revealed, saves its picture and closes it.
bool TakeModal(CDialog& dialog, const std::string& path) {
    // The timer reads pending from this stack frame. That works because DoModal below runs the
    // dialog's loop inside this call, and the timer removes itself when it ends the dialog.
    bool saved = false;
    struct Pending {
        CDialog* dialog;
        std::string path;
        bool* saved;
    } pending{&dialog, path, &saved};
    g_timeout_add(
        50,
        [](gpointer data) -> gboolean {
            auto* p = static_cast<Pending*>(data);
            // Polled every 50 ms until the dialog is revealed.
            if (!Revealed(*p->dialog)) {
                return G_SOURCE_CONTINUE;
            }
            PumpFor(kSettleMs);
            *p->saved = Save(*p->dialog, p->path);
            // Ending the dialog makes DoModal, and so TakeModal, return with the saved result.
            p->dialog->EndDialog(IDCANCEL);
            return G_SOURCE_REMOVE;
        },
        &pending);
    dialog.DoModal();
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    // Set first, because Revealed and Save read it.
    started_backend = &platform::gtk::StartToolkitAndBackend();
    static CWinApp application;
    CHarborlightDlg main_window;
    application.m_pMainWnd = &main_window;
    const std::string folder = argv[1];
    bool all_saved = false;
    struct Session {
        CHarborlightDlg* main_window;
        std::string folder;
        bool* all_saved;
    } session{&main_window, folder, &all_saved};
    // The idle callback runs once the main window's modal loop below is running. session lives on
    // this frame and outlives the callback, because DoModal returns only after the callback ends
    // the window.
    g_idle_add(
        [](gpointer data) -> gboolean {
            auto& s = *static_cast<Session*>(data);
            // Waits at most kLimitMs for the main window to be revealed and bound to its document,
            // with the run state at figures due and its run timer's interval at 0.
            const bool figures_shown = PumpUntil(
                [&s] {
                    return Revealed(*s.main_window) && s.main_window->IsDocumentBound() &&
                           RunState == kRunStateFiguresDue &&
                           platform::WindowTimerInterval(s.main_window, kRunTimerId) == 0;
                },
                kLimitMs);
            PumpFor(kSettleMs);
            if (figures_shown && Save(*s.main_window, s.folder + "/main-window.png")) {
                COptimizedDlg completion(SampleMemory());
                CAboutDlg about;
                *s.all_saved = TakeModal(completion, s.folder + "/completion-window.png") &&
                               TakeModal(about, s.folder + "/about-box.png");
            }
            // The main window is ended whether or not every picture was taken.
            s.main_window->EndDialog(IDOK);
            return G_SOURCE_REMOVE;
        },
        &session);
    main_window.DoModal();
    return all_saved ? 0 : 1;
}
