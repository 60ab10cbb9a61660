// Drives real windows and pages from inside their modal loops: steps run from the main loop,
// waits pump it with a bound, and pages are read and clicked through their real DOM.
#pragma once

#include <gtest/gtest.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/afx.h"
#include "platform/gtk/native_window.h"

namespace harness {

// Runs `steps` once the dialog's modal loop is running. A failed wait ends the dialog so the
// test can report instead of hanging.
void WhileRunning(CDialog& dialog, std::function<void()> steps);

// Runs `act` once, from whatever loop is running then (nested modal loops included), as soon
// as `ready` holds; polled every 20 ms. For acting inside a modal loop that a step opens.
class Watch {
  public:
    Watch(std::function<bool()> ready, std::function<void()> act);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    bool done() const { return done_; }

  private:
    static gboolean Poll(gpointer self);
    std::function<bool()> ready_;
    std::function<void()> act_;
    guint source_ = 0;
    bool done_ = false;
};

// The window of a page view, once it has been revealed with its page painted; null before.
GtkWindow* RevealedWindowOf(WebKitWebView* view);
// The completion window's page view, once the window has shown its page: the second live page
// view; null before.
WebKitWebView* ShownCompletionPage();
// The shown top-level window with this title; null without one.
GtkWindow* ShownWindowTitled(const std::string& title);

// Pumps the main loop until `condition` holds; false after `limit_ms`.
bool WaitUntil(const std::function<bool()>& condition, unsigned limit_ms = 10000);
// Pumps the main loop for a while, for checks that something does NOT happen.
void PumpFor(unsigned milliseconds);

// The newest live page view.
WebKitWebView* NewestView();
platform::gtk::GtkNativeWindow* NativeOf(CWnd& window);

// Evaluates `script` in the page's own world, or in the script world named, and gives its
// result as text; a script that has not finished within `limit_ms` fails the test.
std::string Evaluate(WebKitWebView* view, const std::string& script, const char* world = nullptr,
                     unsigned limit_ms = 10000);
// Runs `start`, a script function that takes a `settle` callback, and waits until it calls
// back; the text it settled with, or "pending" when it did not within the wait.
std::string AwaitSettled(WebKitWebView* view, const std::string& start);

// A real DOM click on the element with this id, bubbling as a user's click does.
void Click(WebKitWebView* view, const std::string& id);
std::string InnerHtml(WebKitWebView* view, const std::string& id);

// Focuses the window and types the key on the server's test keyboard, as a user would.
void TypeKey(GtkWindow* window, guint key, bool with_alt = false);

// The engine's web processes among the descendants of `ancestor` (the engine's sandbox starts
// them below launchers of its own).
std::vector<pid_t> WebProcessesBelow(pid_t ancestor);
// Kills them outright, as a crash would end them; false when there were none.
bool KillWebProcesses();

// The colour of one screen pixel as "#rrggbb".
std::string ScreenPixel(int x, int y);

// Waits until the dialog's page is bound and the window is in place.
bool WaitForPage(CDHtmlDialog& dialog);

}  // namespace harness
