/*
 * Drives a page dialog over the real main page. ProbeDialog records which element each matched
 * click came from and counts its timer ticks. Its static event and message tables each link to the
 * base class's table. The tests cover click matching, writing content before and after binding,
 * ids and texts that carry script, a killed web process, a process that keeps dying, nested
 * modality, and a page that must not scroll.
 */
#include <signal.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "gtk_harness.h"
#include "platform/framework/window_timers.h"

namespace {

using namespace harness;

// A page dialog over the main page that records the clicks reaching it.
class ProbeDialog : public CDHtmlDialog {
  public:
    ProbeDialog() : CDHtmlDialog(102, 104) {}

    HRESULT OnRun(IHTMLElement* element) { return Record(element); }
    HRESULT OnStop(IHTMLElement* element) { return Record(element); }
    // Closes through OnCancel, so DoModal returns IDCANCEL. The click is not recorded.
    HRESULT OnClose(IHTMLElement*) {
        OnCancel();
        return S_OK;
    }
    // Counts ticks so the nested-dialog test can see that the owner's timer keeps firing.
    void OnTimer(UINT_PTR) { ++ticks; }

    std::vector<std::wstring> clicks;
    int ticks = 0;

  protected:
    // Hands the framework this class's tables in place of the base ones.
    const ElementEventMap* GetElementEventMap() const override { return &kEventMap; }
    const MessageMap* GetMessageMap() const override { return &kMessageMap; }

  private:
    HRESULT Record(IHTMLElement* element) {
        // Records the id of the element that the click was matched to.
        clicks.push_back(element->id);
        return S_OK;
    }

    static const ElementEventEntry kEvents[];
    static const ElementEventMap kEventMap;
    static const MessageEntry kMessages[];
    static const MessageMap kMessageMap;
};

// Only these three ids have handlers. Clicks on any other element are not dispatched here.
const CDHtmlEventSink::ElementEventEntry ProbeDialog::kEvents[] = {
    OnElementClick(L"run", &ProbeDialog::OnRun),
    OnElementClick(L"stop", &ProbeDialog::OnStop),
    OnElementClick(L"ButtonCancel", &ProbeDialog::OnClose),
    EndOfElementEvents(),
};
// The first member points to the base class's table, so its entries stay linked beneath these.
const CDHtmlEventSink::ElementEventMap ProbeDialog::kEventMap = {&CDHtmlEventSink::kElementEventMap,
                                                                 kEvents};
const MessageEntry ProbeDialog::kMessages[] = {OnTimerMessage(&ProbeDialog::OnTimer),
                                               EndOfMessages()};
const MessageMap ProbeDialog::kMessageMap = {&CDHtmlDialog::kMessageMap, kMessages};

class RealPage : public ::testing::Test {
  protected:
    RealPage() { AfxGetApp()->m_pMainWnd = &dialog; }
    ProbeDialog dialog;
};

// A click inside stop's child, and a click on an element with no entry, must both go unrecorded.
// Only the clicks on run and stop count.
TEST_F(RealPage, OnlyTheSourceElementOfAClickIsMatched) {
    WhileRunning(dialog, [this] {
        ASSERT_TRUE(WaitForPage(dialog));
        WebKitWebView* view = NewestView();
        Click(view, "run");
        // Gives stop a child element with its own id. A click on that child has the child, not
        // stop, as its source.
        Evaluate(view,
                 "document.getElementById('stop').innerHTML = '<b id=\"inner\">Cancel</b>'; 1");
        Click(view, "inner");
        Click(view, "totalmem");
        Click(view, "stop");
        ASSERT_TRUE(WaitUntil([this] { return dialog.clicks.size() == 2; }));
        // After the second click arrives, pumping a little longer catches any late third entry.
        PumpFor(200);
        EXPECT_EQ(dialog.clicks, (std::vector<std::wstring>{L"run", L"stop"}));
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(RealPage, BindingsAndContentOutliveTheJumpToTheTopOfThePage) {
    WhileRunning(dialog, [this] {
        ASSERT_TRUE(WaitForPage(dialog));
        WebKitWebView* view = NewestView();
        Click(view, "run");
        // Clicking run sends the page to its top, which leaves the URI ending in "#".
        ASSERT_TRUE(WaitUntil([view] {
            const char* uri = webkit_web_view_get_uri(view);
            return uri != nullptr && g_str_has_suffix(uri, "#");
        }));
        // After that navigation, content written by the dialog must still reach the page.
        dialog.SetElementHtml(L"usedmem", L"5.00");
        ASSERT_TRUE(WaitUntil([view] { return InnerHtml(view, "usedmem") == "5.00"; }));
        Click(view, "ButtonCancel");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Only run was recorded. ButtonCancel went to OnClose, which does not record.
    EXPECT_EQ(dialog.clicks, (std::vector<std::wstring>{L"run"}));
}

TEST_F(RealPage, ContentWrittenBeforeThePageIsBoundAppearsInIt) {
    // One write happens before the dialog runs and one before the page is bound. Both must show up
    // once the page is bound.
    dialog.SetElementHtml(L"totalmem", L"8.00");
    WhileRunning(dialog, [this] {
        dialog.SetElementHtml(L"freemem", L"3.00");
        ASSERT_TRUE(WaitForPage(dialog));
        WebKitWebView* view = NewestView();
        ASSERT_TRUE(WaitUntil([view] { return InnerHtml(view, "freemem") == "3.00"; }));
        EXPECT_EQ(InnerHtml(view, "totalmem"), "8.00");
        // An element that was never written keeps the page's own text.
        EXPECT_EQ(InnerHtml(view, "usedmem"), "124");
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(RealPage, IdsAndTextsReachThePageAsDataNeverAsScript) {
    WhileRunning(dialog, [this] {
        ASSERT_TRUE(WaitForPage(dialog));
        WebKitWebView* view = NewestView();
        // These ids try to break out of a quoted script string. They must be matched as plain ids,
        // so the title and totalmem's own text stay unchanged.
        dialog.SetElementHtml(L"totalmem'); document.title = 'taken'; ('", L"1");
        dialog.SetElementHtml(L"totalmem\"]; document.title = 'taken'; [\"", L"1");
        // An id with no element is ignored.
        dialog.SetElementHtml(L"nothing-here", L"1");
        // The text mixes quotes, a backslash, template syntax, non-ASCII letters, a line separator
        // and an end tag. Everything but the trailing end tag must come through unchanged in
        // textContent.
        const std::wstring text = L"a\"b'c\\d`${x} ü ОК \u2028 </span>";
        dialog.SetElementHtml(L"usedmem", text.c_str());
        ASSERT_TRUE(WaitUntil([view] {
            return Evaluate(view, "document.getElementById('usedmem').textContent") ==
                   "a\"b'c\\d`${x} \xC3\xBC \xD0\x9E\xD0\x9A \xE2\x80\xA8 ";
        }));
        EXPECT_EQ(Evaluate(view, "document.title"), "Quillbright");
        EXPECT_EQ(InnerHtml(view, "totalmem"), "1024");
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(RealPage, AKilledWebProcessBringsThePageBackWithItsBindingsAndContent) {
    WhileRunning(dialog, [this] {
        ASSERT_TRUE(WaitForPage(dialog));
        dialog.SetElementHtml(L"totalmem", L"15.88");
        WebKitWebView* view = NewestView();
        ASSERT_TRUE(WaitUntil([view] { return InnerHtml(view, "totalmem") == "15.88"; }));
        ASSERT_TRUE(KillWebProcesses());
        // Waiting for the unbound state first keeps the next check from passing on the old
        // binding.
        ASSERT_TRUE(WaitUntil([this] { return !dialog.IsDocumentBound(); }));
        ASSERT_TRUE(WaitUntil([this] { return dialog.IsDocumentBound(); }));
        // Content written before the kill must come back in the reloaded page.
        ASSERT_TRUE(WaitUntil([view] { return InnerHtml(view, "totalmem") == "15.88"; }));
        Click(view, "run");
        // Clicks must still reach the dialog after the page is rebound.
        ASSERT_TRUE(WaitUntil([this] { return !dialog.clicks.empty(); }));
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// A page whose process ends at every start is loaded again only a few times, then a plain
// message takes its place and nothing more is started; Escape still closes the window.
TEST_F(RealPage, APageWhoseProcessKeepsEndingGivesWayToAPlainMessage) {
    WhileRunning(dialog, [this] {
        ASSERT_TRUE(WaitForPage(dialog));
        GtkWindow* window = NativeOf(dialog)->window();
        // Returns the window's child only when that child is a label, which is the case once the
        // message has replaced the page.
        const auto shown_label = [window] {
            GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
            return child != nullptr && GTK_IS_LABEL(child) ? GTK_LABEL(child) : nullptr;
        };
        // Each page process ends as soon as the page has come up in it: well past the
        // engine's start-up hand-over, which the engine cannot survive losing a process in.
        std::set<pid_t> started;
        // Notes every web process found below this process. Processes are killed only once the
        // page is bound.
        const auto end_page_process_once_bound = [this, &started] {
            const std::vector<pid_t> processes = WebProcessesBelow(getpid());
            started.insert(processes.begin(), processes.end());
            if (dialog.IsDocumentBound()) {
                for (const pid_t process : processes) {
                    kill(process, SIGKILL);
                }
            }
        };
        // The kill is repeated on every poll for up to 30 seconds, so each restart is ended until
        // the label appears.
        ASSERT_TRUE(WaitUntil(
            [&] {
                end_page_process_once_bound();
                return shown_label() != nullptr;
            },
            30000));
        EXPECT_STREQ(gtk_label_get_text(shown_label()), "The page could not be shown.");
        // At most five processes were started before the page gave up.
        EXPECT_LE(started.size(), 5u);
        const std::size_t started_before = started.size();
        // After three more seconds, the process list must add no new pid, so nothing was started
        // after the message appeared.
        PumpFor(3000);
        const std::vector<pid_t> processes_after = WebProcessesBelow(getpid());
        started.insert(processes_after.begin(), processes_after.end());
        EXPECT_EQ(started.size(), started_before);
        // Escape still closes the window while the label is shown.
        TypeKey(window, GDK_KEY_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(RealPage, ANestedDialogIsOwnedCentredAndTheOwnersTimerGoesOn) {
    CDialog nested(102);
    WhileRunning(dialog, [&] {
        ASSERT_TRUE(WaitForPage(dialog));
        // Starts timer 100 at 100 ms; its ticks reach OnTimer through the message table.
        dialog.SetTimer(100, 100, nullptr);
        WhileRunning(nested, [&] {
            auto* native = NativeOf(nested);
            ASSERT_NE(native, nullptr);
            ASSERT_TRUE(WaitUntil([native] { return native->revealed(); }));
            GtkWindow* owner = NativeOf(dialog)->window();
            // While open, the nested dialog is transient for the owner and modal, and the owner is
            // made insensitive.
            EXPECT_EQ(gtk_window_get_transient_for(native->window()), owner);
            EXPECT_FALSE(gtk_widget_get_sensitive(GTK_WIDGET(owner)));
            EXPECT_TRUE(gtk_window_get_modal(native->window()));
            const int ticks_before = dialog.ticks;
            // The owner's timer must fire at least three more times while the nested dialog runs.
            EXPECT_TRUE(WaitUntil([&] { return dialog.ticks >= ticks_before + 3; }));
            nested.EndDialog(IDOK);
        });
        EXPECT_EQ(nested.DoModal(), IDOK);
        // Once the nested dialog ends, the owner is sensitive again.
        EXPECT_TRUE(gtk_widget_get_sensitive(GTK_WIDGET(NativeOf(dialog)->window())));
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace

namespace {

using namespace harness;

TEST(RealPageHost, ThePageShowsNoScrollBarsAndDoesNotScroll) {
    CDHtmlDialog dialog{102, 104};
    AfxGetApp()->m_pMainWnd = &dialog;
    WhileRunning(dialog, [&] {
        ASSERT_TRUE(WaitForPage(dialog));
        WebKitWebView* view = NewestView();
        // Forces the document to be scrollable with a 5000px body. Three Page_Down presses must
        // still leave scrollY at 0.
        Evaluate(view,
                 "document.documentElement.style.overflow = 'auto'; "
                 "document.body.style.overflow = 'visible'; "
                 "document.body.style.height = '5000px'; 1");
        for (int press = 0; press < 3; ++press) {
            TypeKey(NativeOf(dialog)->window(), GDK_KEY_Page_Down);
        }
        PumpFor(500);
        EXPECT_EQ(Evaluate(view, "window.scrollY"), "0");
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace
