/*
 * Helpers that drive GTK windows and engine pages from inside running main loops, and the test
 * entry point. WaitUntil pumps the default main context until a deadline; WhileRunning and Watch
 * schedule work on that context, so it runs inside whichever modal loop is current. Page reads
 * turn asynchronous script evaluation into a bounded wait, input comes through XTest on separate X
 * connections, and NativeOf needs the backend that main starts.
 */
#include "gtk_harness.h"

#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "platform/gtk/gtk_backend.h"
#include "platform/gtk/toolkit_start.h"
#include "platform/gtk/web_page_view.h"

namespace harness {

void WhileRunning(CDialog& dialog, std::function<void()> steps) {
    struct Pending {
        CDialog* dialog;
        std::function<void()> steps;
    };
    // The idle source first runs once the loop goes idle, so a call made before DoModal runs
    // inside the modal loop. Ending with -99 after a failure lets DoModal return, and the destroy
    // notify frees Pending.
    g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer data) -> gboolean {
            auto* pending = static_cast<Pending*>(data);
            pending->steps();
            if (::testing::Test::HasFailure() && IsWindow(pending->dialog)) {
                pending->dialog->EndDialog(-99);
            }
            return G_SOURCE_REMOVE;
        },
        new Pending{&dialog, std::move(steps)},
        [](gpointer data) { delete static_cast<Pending*>(data); });
}

Watch::Watch(std::function<bool()> ready, std::function<void()> act)
    : ready_(std::move(ready)), act_(std::move(act)) {
    source_ = g_timeout_add(20, &Watch::Poll, this);
}

// Keeps Poll from running on a destroyed Watch.
Watch::~Watch() {
    if (source_ != 0) {
        g_source_remove(source_);
    }
}

gboolean Watch::Poll(gpointer self_pointer) {
    auto* self = static_cast<Watch*>(self_pointer);
    if (!self->ready_()) {
        return G_SOURCE_CONTINUE;
    }
    // Cleared before act_ runs because this return removes the source, so the destructor must not
    // remove it again.
    self->source_ = 0;
    self->act_();
    self->done_ = true;
    return G_SOURCE_REMOVE;
}

GtkWindow* RevealedWindowOf(WebKitWebView* view) {
    GtkWidget* window = view != nullptr ? gtk_widget_get_toplevel(GTK_WIDGET(view)) : nullptr;
    // A visible window below full opacity counts as not yet revealed.
    const bool revealed = window != nullptr && GTK_IS_WINDOW(window) &&
                          gtk_widget_get_visible(window) && gtk_widget_get_opacity(window) == 1.0;
    return revealed ? GTK_WINDOW(window) : nullptr;
}

GtkWindow* ShownWindowTitled(const std::string& title) {
    GtkWindow* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at != nullptr; at = at->next) {
        GtkWindow* window = GTK_WINDOW(at->data);
        const char* text = gtk_window_get_title(window);
        // No break: of several matches, the last one listed wins.
        if (gtk_widget_get_visible(GTK_WIDGET(window)) && text != nullptr && title == text) {
            found = window;
        }
    }
    g_list_free(windows);
    return found;
}

bool WaitUntil(const std::function<bool()>& condition, unsigned limit_ms) {
    // Microseconds: the default 10000 ms gives 10,000,000. The condition is checked before
    // pumping, so one that already holds returns at once.
    const gint64 until = g_get_monotonic_time() + gint64{limit_ms} * 1000;
    while (!condition()) {
        if (g_get_monotonic_time() > until) {
            return false;
        }
        // Non-blocking, with a 1 ms sleep so an idle loop does not spin.
        g_main_context_iteration(nullptr, FALSE);
        g_usleep(1000);
    }
    return true;
}

void PumpFor(unsigned milliseconds) {
    WaitUntil([] { return false; }, milliseconds);
}

WebKitWebView* NewestView() {
    const auto& views = platform::gtk::LiveWebViews();
    return views.empty() ? nullptr : views.back();
}

namespace {

// Set by main before tests run; NativeOf dereferences it unchecked.
platform::gtk::GtkBackend* started_backend = nullptr;

}  // namespace

platform::gtk::GtkNativeWindow* NativeOf(CWnd& window) {
    return started_backend->WindowOf(window.native_window());
}

std::string Evaluate(WebKitWebView* view, const std::string& script, const char* world,
                     unsigned limit_ms) {
    struct Answer {
        bool done = false;
        std::string text;
    };
    // Shared with the callback, which may come after a wait that gave up.
    auto answer = std::make_shared<Answer>();
    webkit_web_view_evaluate_javascript(
        view, script.c_str(), -1, world, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            // Owns the heap copy of the shared pointer, so the Answer outlives an Evaluate that
            // already gave up and returned.
            const std::unique_ptr<std::shared_ptr<Answer>> held(
                static_cast<std::shared_ptr<Answer>*>(data));
            Answer& answer = **held;
            GError* error = nullptr;
            JSCValue* value =
                webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
            if (value != nullptr) {
                char* text = jsc_value_to_string(value);
                answer.text = text;
                g_free(text);
                g_object_unref(value);
            } else {
                answer.text = std::string("error: ") + (error ? error->message : "?");
                g_clear_error(&error);
            }
            answer.done = true;
        },
        new std::shared_ptr<Answer>(answer));
    // After a timeout the text is still empty; the test is marked failed and the empty text is
    // returned.
    EXPECT_TRUE(WaitUntil([&answer] { return answer->done; }, limit_ms)) << script;
    return answer->text;
}

std::string AwaitSettled(WebKitWebView* view, const std::string& start) {
    // A random slot keeps repeated waits on one page from sharing state.
    const std::string slot = "window['settled" + std::to_string(g_random_int()) + "']";
    // The callback stores whatever start settles with, as a string; the trailing 1 gives the
    // script a plain result.
    Evaluate(view, slot + " = 'pending'; (" + start + ")(v => " + slot + " = String(v)); 1");
    std::string outcome;
    // Each poll is a bounded Evaluate; if the wait ends first, outcome keeps the last value read.
    EXPECT_TRUE(WaitUntil([&] { return (outcome = Evaluate(view, slot)) != "pending"; })) << start;
    return outcome;
}

void Click(WebKitWebView* view, const std::string& id) {
    // The id goes inside a single-quoted script string, so it must hold no quote.
    Evaluate(view, "document.getElementById('" + id + "').click(); 'clicked'");
}

std::string InnerHtml(WebKitWebView* view, const std::string& id) {
    return Evaluate(view, "document.getElementById('" + id + "').innerHTML");
}

void TypeKey(GtkWindow* window, guint key, bool with_alt) {
    // A keyboard of its own, on a connection of its own, as another program would type.
    Display* keyboard = XOpenDisplay(nullptr);
    ASSERT_NE(keyboard, nullptr);
    int x = 0, y = 0, width = 0, height = 0;
    gtk_window_get_position(window, &x, &y);
    gtk_window_get_size(window, &width, &height);
    // Without a window manager the keyboard follows the pointer.
    XTestFakeMotionEvent(keyboard, -1, x + width / 2, y + height / 2, CurrentTime);
    const KeyCode code = XKeysymToKeycode(keyboard, key);
    const KeyCode alt = XKeysymToKeycode(keyboard, GDK_KEY_Alt_L);
    // Alt is pressed before the key and released after it.
    if (with_alt) {
        XTestFakeKeyEvent(keyboard, alt, True, CurrentTime);
    }
    XTestFakeKeyEvent(keyboard, code, True, CurrentTime);
    XTestFakeKeyEvent(keyboard, code, False, CurrentTime);
    if (with_alt) {
        XTestFakeKeyEvent(keyboard, alt, False, CurrentTime);
    }
    XSync(keyboard, False);
    XCloseDisplay(keyboard);
}

WebKitWebView* ShownCompletionPage() {
    const auto& views = platform::gtk::LiveWebViews();
    // Two live views means the main page plus the completion page; any other count gives null.
    return views.size() == 2 && RevealedWindowOf(views.back()) != nullptr ? views.back() : nullptr;
}

std::vector<pid_t> WebProcessesBelow(pid_t ancestor) {
    struct Process {
        pid_t parent;
        std::string name;
    };
    std::map<pid_t, Process> processes;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream stat(entry.path() / "stat");
        std::string pid, comm, state;
        pid_t ppid = 0;
        // comm is read as one token in parentheses; entries that vanish or fail to parse are
        // skipped.
        if (stat >> pid >> comm >> state >> ppid) {
            processes[std::stoi(pid)] = Process{ppid, comm};
        }
    }
    // Walks up the parent chain; it stops at a parent missing from the map, as for pid 1, whose
    // parent 0 has no entry.
    const auto descends = [&](pid_t pid) {
        for (auto found = processes.find(pid); found != processes.end();
             found = processes.find(found->second.parent)) {
            if (found->second.parent == ancestor) {
                return true;
            }
        }
        return false;
    };
    std::vector<pid_t> web_processes;
    for (const auto& [pid, process] : processes) {
        // The kernel cuts process names to 15 characters, hence this form.
        if (process.name == "(WebKitWebProces)" && descends(pid)) {
            web_processes.push_back(pid);
        }
    }
    return web_processes;
}

bool KillWebProcesses() {
    const std::vector<pid_t> processes = WebProcessesBelow(getpid());
    for (const pid_t process : processes) {
        kill(process, SIGKILL);
    }
    return !processes.empty();
}

std::string ScreenPixel(int x, int y) {
    // A 1x1 capture of the root window; null when it fails.
    GdkPixbuf* pixel = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), x, y, 1, 1);
    if (pixel == nullptr) {
        return "none";
    }
    const guchar* rgb = gdk_pixbuf_get_pixels(pixel);
    // Eight bytes: '#', six hex digits and the terminating NUL.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    g_object_unref(pixel);
    return text;
}

bool WaitForPage(CDHtmlDialog& dialog) {
    return WaitUntil([&dialog] {
        auto* native = NativeOf(dialog);
        return dialog.IsDocumentBound() && native != nullptr && native->revealed();
    });
}

}  // namespace harness

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing tests needs no toolkit, so it returns before starting one.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    harness::started_backend = &platform::gtk::StartToolkitAndBackend();
    static CWinApp application;
    return RUN_ALL_TESTS();
}
