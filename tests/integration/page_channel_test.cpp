/*
 * Tests the message channel from the page to its window. First it checks that the handler is not
 * visible from the page's own world. Then it posts a list of malformed or near-miss messages
 * inside the bridge world and checks that none of them starts a run, closes the window or unbinds
 * the page. Finally it posts the one exact message and expects the run state to change.
 */
#include <string>

#include "gtk_harness.h"
#include "platform/gtk/page_bridge_script.h"
#include "platform/gtk/web_page_view.h"
#include "run/run_state.h"
#include "windows/harborlight_dlg.h"

namespace {

using namespace harness;

// The channel from a page to its window: the page's own scripts cannot reach it, and even
// messages forged inside its world act only when they name an element of the table exactly.
TEST(RealPageChannel, ForgedMessagesActOnlyOnExactTableIds) {
    CHarborlightDlg dialog;
    AfxGetApp()->m_pMainWnd = &dialog;
    WhileRunning(dialog, [&] {
        ASSERT_TRUE(WaitForPage(dialog));
        WebKitWebView* view = NewestView();
        // Waiting for the idle state first means that a later comparison against 'i' shows no run
        // was started.
        ASSERT_TRUE(WaitUntil([] { return RunState == 'i'; }));
        EXPECT_EQ(Evaluate(view,
                           "String(window.webkit && window.webkit.messageHandlers && "
                           "window.webkit.messageHandlers.host)"),
                  "undefined")
            << "page scripts cannot post to the window";

        // Each entry differs from the accepted message in one way. The changes cover the case,
        // whitespace or a NUL in the id, a non-string or object id, a huge id, a string, other or
        // missing dispid, the kind's case, a non-object message, an array wrapper, and other
        // kinds.
        const char* const forged[] = {
            "{kind: 'event', dispid: -600, id: 'Run'}",
            "{kind: 'event', dispid: -600, id: 'run '}",
            "{kind: 'event', dispid: -600, id: ' run'}",
            "{kind: 'event', dispid: -600, id: 'run\\u0000'}",
            "{kind: 'event', dispid: -600, id: 42}",
            "{kind: 'event', dispid: -600, id: null}",
            "{kind: 'event', dispid: -600, id: ['run']}",
            "{kind: 'event', dispid: -600, id: {toString: () => 'run'}}",
            "{kind: 'event', dispid: -600, id: 'run'.repeat(3000000)}",
            "{kind: 'event', dispid: '-600', id: 'run'}",
            "{kind: 'event', dispid: -601, id: 'run'}",
            "{kind: 'event', id: 'run'}",
            "{kind: 'Event', dispid: -600, id: 'run'}",
            "{kind: 'event', dispid: 4294966696, id: 'run'}",
            "'run'",
            "42",
            "null",
            "[{kind: 'event', dispid: -600, id: 'run'}]",
            "{kind: 'ready'}",
            "{kind: 'painted'}",
        };
        for (const char* message : forged) {
            // Posts into kBridgeWorld, where the handler is reachable. The trailing 1 gives each
            // evaluation a plain result.
            Evaluate(view,
                     std::string("window.webkit.messageHandlers.") + platform::gtk::kBridgeHandler +
                         ".postMessage(" + message + "); 1",
                     platform::gtk::kBridgeWorld);
        }
        // Pumps long enough for any handling of the forged messages to have taken effect before
        // the checks.
        PumpFor(500);
        EXPECT_EQ(RunState, 'i') << "no forged message started a run";
        EXPECT_TRUE(IsWindow(&dialog));
        EXPECT_TRUE(dialog.IsDocumentBound());

        // The same path with the exact message must act, which shows that the earlier silence came
        // from filtering.
        Evaluate(view,
                 std::string("window.webkit.messageHandlers.") + platform::gtk::kBridgeHandler +
                     ".postMessage({kind: 'event', dispid: -600, id: 'run'}); 1",
                 platform::gtk::kBridgeWorld);
        EXPECT_TRUE(WaitUntil([] { return RunState == 'o'; })) << "the exact id acts";
        dialog.EndDialog(IDCANCEL);
    });
    // The result is not checked; only the run state above mattered.
    dialog.DoModal();
}

}  // namespace
