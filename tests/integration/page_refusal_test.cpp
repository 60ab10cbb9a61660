#include <glib.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drag_source.h"
#include "fresh_cache_folder.h"
#include "gtk_harness.h"
#include "loopback_listener.h"
#include "platform/gtk/web_engine.h"
#include "platform/gtk/web_page_view.h"
#include "platform/system/module_path.h"
#include "platform/bundle/res_address.h"
#include "tools/script_hashes/hash_source.h"
#include "windows/harborlight_dlg.h"
#include "windows/optimized_dlg.h"

namespace {

using namespace harness;

constexpr DWORDLONG kGiB = 1024ull * 1024 * 1024;
const MemorySample kSample{8 * kGiB, 6 * kGiB};

// Runs `steps` on the window's shown page; they end the window.
void OnWindow(CDHtmlDialog& dialog,
              const std::function<void(CDHtmlDialog&, WebKitWebView*)>& steps) {
    AfxGetApp()->m_pMainWnd = &dialog;
    WhileRunning(dialog, [&] {
        ASSERT_TRUE(WaitForPage(dialog));
        steps(dialog, NewestView());
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

std::string WholeDocument(WebKitWebView* view) {
    return Evaluate(view, "document.documentElement.outerHTML");
}

// A script that, if it ran, would change the page, connect to `listener` and start the media
// framework, which writes its registry into the cache folder.
std::string ScriptAddress(const LoopbackListener& listener) {
    return "javascript:document.documentElement.setAttribute('data-dropped','ran');"
           "document.head.appendChild(Object.assign(document.createElement('link'),"
           "{rel:'preconnect',href:'" +
           listener.Address() +
           "'}));"
           "document.createElement('video').canPlayType('video/webm');void(0)";
}

// Whatever another window drops on a page, the page stays as it is: nothing runs, nothing
// loads, nothing is reached and nothing is written.
// `other_page` is the number of the program's other page.
void ExpectDropsRefused(CDHtmlDialog& window, unsigned other_page) {
    FreshCacheFolder cache;
    ASSERT_TRUE(cache.made());
    LoopbackListener listener;
    ASSERT_NE(listener.port(), 0);
    DragSource source;
    OnWindow(window, [&](CDHtmlDialog& dialog, WebKitWebView* view) {
        // The main page fades its Cancel link out once loaded; the document stands still after.
        PumpFor(1000);
        const std::string own_address = webkit_web_view_get_uri(view);
        const std::string payloads[] = {
            ScriptAddress(listener),
            "file:///etc/hostname",
            listener.Address() + "dropped",
            "data:text/html,<script>document.title='dropped'</script>elsewhere",
            "res:/ICON/#128",
            platform::FormatPageAddress(platform::ModulePathUtf8(), other_page),
        };
        for (const std::string& payload : payloads) {
            SCOPED_TRACE(payload);
            const std::string before = WholeDocument(view);
            const DragSource::Drop drop = source.DragOnto(GTK_WIDGET(view), payload);
            ASSERT_NE(drop, DragSource::Drop::kNotMade) << "the drag did not happen";
            EXPECT_EQ(drop, DragSource::Drop::kRefused) << "the window took the drop";
            PumpFor(1000);
            ASSERT_TRUE(IsWindow(&dialog)) << "the window was closed";
            EXPECT_EQ(WholeDocument(view), before);
            EXPECT_EQ(platform::WithoutFragment(webkit_web_view_get_uri(view)),
                      platform::WithoutFragment(own_address));
            EXPECT_TRUE(dialog.IsDocumentBound());
        }
        EXPECT_EQ(listener.connections(), 0);
        EXPECT_EQ(cache.Files(), std::vector<std::string>{});
        EXPECT_EQ(platform::gtk::LiveWebViews().size(), 1u) << "no window was opened";
        dialog.EndDialog(IDOK);
    });
}

TEST(Drops, TheMainWindowTakesNone) {
    CHarborlightDlg window;
    ExpectDropsRefused(window, 103);
}

TEST(Drops, TheCompletionWindowTakesNone) {
    COptimizedDlg window(kSample);
    ExpectDropsRefused(window, 104);
}

std::vector<GtkWidget*> ChildrenOf(WebKitWebView* view) {
    std::vector<GtkWidget*> children;
    gtk_container_forall(
        GTK_CONTAINER(view),
        [](GtkWidget* child, gpointer list) {
            static_cast<std::vector<GtkWidget*>*>(list)->push_back(child);
        },
        &children);
    return children;
}

std::set<GtkWindow*> ShownWindows() {
    std::set<GtkWindow*> shown;
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at != nullptr; at = at->next) {
        if (gtk_widget_get_visible(GTK_WIDGET(at->data))) {
            shown.insert(GTK_WINDOW(at->data));
        }
    }
    g_list_free(windows);
    return shown;
}

// The page's script asks for dialogs, printing and media: the host shows nothing, the calls
// return as if refused at once, and the media framework never starts.
TEST(HostRefusal, ScriptDialogsPrintingAndMediaShowAndWriteNothing) {
    FreshCacheFolder cache;
    ASSERT_TRUE(cache.made());
    CHarborlightDlg window;
    OnWindow(window, [&](CDHtmlDialog& dialog, WebKitWebView* view) {
        const std::set<GtkWindow*> windows_before = ShownWindows();
        const std::vector<GtkWidget*> children_before = ChildrenOf(view);
        // A window shown by a call runs a loop of its own; closing it lets the test go on.
        std::vector<std::string> shown;
        Watch close_new_window([&] { return ShownWindows().size() > windows_before.size(); },
                               [&] {
                                   for (GtkWindow* window : ShownWindows()) {
                                       if (!windows_before.contains(window)) {
                                           shown.push_back(G_OBJECT_TYPE_NAME(window));
                                           gtk_widget_destroy(GTK_WIDGET(window));
                                       }
                                   }
                               });
        // Every way a page can start the media framework: elements, their type queries, the
        // audio graph, the codec and capability queries, recording and speech.
        Evaluate(
            view,
            "try { new Audio('res:/CUS/#137').play().catch(() => 0); } catch (e) {}"
            "try { document.createElement('video').canPlayType('video/webm'); } catch (e) {}"
            "try { new AudioContext().resume(); } catch (e) {}"
            "try { VideoDecoder.isConfigSupported({codec: 'vp8'}).catch(() => 0); } catch (e) {}"
            "try { AudioDecoder.isConfigSupported({codec: 'opus', sampleRate: 48000,"
            " numberOfChannels: 2}).catch(() => 0); } catch (e) {}"
            "try { navigator.mediaCapabilities.decodingInfo({type: 'file', audio:"
            " {contentType: 'audio/ogg; codecs=vorbis'}}).catch(() => 0); } catch (e) {}"
            "try { MediaRecorder.isTypeSupported('audio/webm'); } catch (e) {}"
            "try { speechSynthesis.speak(new SpeechSynthesisUtterance('heard?')); } catch (e) {}"
            "1");
        // Printing first: the dialogs below, where shown, hold the page's script until closed.
        const struct {
            const char* call;
            const char* result;
        } calls[] = {
            {"print()", "undefined"},
            {"alert('Shown?')", "undefined"},
            {"confirm('Shown?')", "false"},
            {"prompt('Shown?', 'typed')", "null"},
        };
        for (const auto& c : calls) {
            EXPECT_EQ(Evaluate(view, "String(" + std::string(c.call) + ")", nullptr, 3000),
                      c.result)
                << c.call;
            EXPECT_EQ(ChildrenOf(view), children_before)
                << c.call << " showed a dialog in the page";
        }
        PumpFor(1500);
        EXPECT_EQ(shown, std::vector<std::string>{});
        EXPECT_EQ(ShownWindows(), windows_before);
        EXPECT_EQ(cache.Files(), std::vector<std::string>{});
        dialog.EndDialog(IDOK);
    });
}

// The sources of the policy's script-src directive.
std::set<std::string> ScriptSources(const std::string& policy) {
    std::set<std::string> sources;
    std::istringstream directives(policy);
    std::string directive;
    while (std::getline(directives, directive, ';')) {
        std::istringstream words(directive);
        std::string name, source;
        words >> name;
        if (name == "script-src") {
            while (words >> source) {
                sources.insert(source);
            }
        }
    }
    return sources;
}

// The policy admits the bundle's scripts and each inline script of the pages by its hash;
// nothing else inline: a script element put into the page does not run.
TEST(ScriptPolicy, AdmitsThePagesOwnInlineScriptsAndNoOther) {
    std::set<std::string> expected{"res:"};
    const auto read_page = [&](CDHtmlDialog& dialog, WebKitWebView* view) {
        const std::string inline_scripts = "[...document.scripts].filter(s => !s.src)";
        const int count = std::stoi(Evaluate(view, inline_scripts + ".length"));
        EXPECT_GT(count, 0);
        for (int index = 0; index < count; ++index) {
            expected.insert(HashSourceOf(
                Evaluate(view, inline_scripts + "[" + std::to_string(index) + "].text")));
        }
        Evaluate(view,
                 "const s = document.createElement('script'); s.text = "
                 "'document.documentElement.dataset.injected = 1'; "
                 "document.body.appendChild(s); 1");
        EXPECT_EQ(Evaluate(view, "String(document.documentElement.dataset.injected)"), "undefined")
            << "an inline script that is not the page's own ran";
        dialog.EndDialog(IDOK);
    };
    CHarborlightDlg main_window;
    OnWindow(main_window, read_page);
    COptimizedDlg completion_window(kSample);
    OnWindow(completion_window, read_page);
    EXPECT_EQ(ScriptSources(platform::gtk::ContentSecurityPolicy()), expected);
}

}  // namespace
