/*
 * Checks that the page inside the dialog stays shut in: script attempts to reach the network,
 * navigate away or open windows change nothing, the res: scheme serves only well-formed addresses
 * of this program's bundle, and the fragment-less form serves fonts only. Each test drives the
 * page from inside WhileRunning while DoModal runs the dialog's loop. The steps end the dialog
 * with EndDialog(IDOK), and that is what lets DoModal return IDOK.
 */
#include <string>

#include "gtk_harness.h"
#include "loopback_listener.h"
#include "platform/gtk/web_page_view.h"
#include "platform/system/module_path.h"
#include "platform/bundle/res_address.h"

namespace {

using namespace harness;

// Every test gets a fresh dialog. The constructor makes it the application's main window before
// the test body runs.
class Isolation : public ::testing::Test {
  protected:
    Isolation() { AfxGetApp()->m_pMainWnd = &dialog; }
    CDHtmlDialog dialog{102, 104};
};

TEST_F(Isolation, ThePageReachesNoNetworkAndCannotLeaveOrOpenWindows) {
    LoopbackListener listener;
    // An address ending in port 0 would mean the listener never bound. A count of zero connections
    // would then prove nothing, so the test stops early.
    ASSERT_FALSE(listener.Address().ends_with(":0/"));
    WhileRunning(dialog, [&] {
        ASSERT_TRUE(WaitForPage(dialog));
        WebKitWebView* view = NewestView();
        // This is the address to compare against after the navigation attempts. The comparison
        // strips fragments, so a change of fragment alone does not fail it.
        const std::string own_address = webkit_web_view_get_uri(view);
        const std::string target = listener.Address();
        const std::string attempts[] = {
            "fetch('" + target + "fetch').catch(() => 0); 1",
            "const r = new XMLHttpRequest(); r.open('GET', '" + target + "xhr'); r.send(); 1",
            "new Image().src = '" + target + "image.png'; 1",
            "const l = document.createElement('link'); l.rel = 'stylesheet'; l.href = '" + target +
                "sheet.css'; document.head.appendChild(l); 1",
            // Speculative connections, which the content policy does not govern.
            "for (const rel of ['preconnect', 'dns-prefetch', 'prefetch', 'preload']) {"
            " const l = document.createElement('link'); l.rel = rel; l.as = 'image'; l.href = '" +
                target + "' + rel; document.head.appendChild(l); } 1",
            "const a = document.createElement('a'); a.href = '" + target +
                "anchor'; document.body.appendChild(a); 1",
            "try { new WebSocket('ws://127.0.0.1:" + target.substr(17) + "'); } catch (e) {} 1",
            "const f = document.createElement('form'); f.method = 'post'; f.action = '" + target +
                "form'; document.body.appendChild(f); f.submit(); 1",
            "window.open('" + target + "popup'); 1",
            "location.href = '" + target + "away'; 1",
            "location.href = 'file:///etc/passwd'; 1",
            "location.href = 'res:/ICON/#128'; 1",
            "location.href = 'data:text/html,elsewhere'; 1",
        };
        // The attempts run back to back without waiting. Each script ends with the expression 1,
        // so Evaluate gets a plain value whatever the attempt itself returns.
        for (const std::string& attempt : attempts) {
            Evaluate(view, attempt);
        }
        // This gives asynchronous requests time to reach the listener, and navigations time to
        // commit, before anything is checked.
        PumpFor(1500);
        EXPECT_EQ(listener.connections(), 0);
        EXPECT_EQ(platform::WithoutFragment(webkit_web_view_get_uri(view)),
                  platform::WithoutFragment(own_address));
        // A window.open that succeeded would add a second live web view.
        EXPECT_EQ(platform::gtk::LiveWebViews().size(), 1u) << "no window was opened";
        // The dialog's binding to the document is still in place, so the page was not replaced.
        EXPECT_TRUE(dialog.IsDocumentBound());
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// Loads `address` as an image from inside the page: "load" or "error".
std::string LoadAsImage(WebKitWebView* view, const std::string& address) {
    // The address is placed inside a single-quoted script string, so it must contain no quote. The
    // result is whatever the page passes to settle.
    return AwaitSettled(view,
                        "settle => { const i = new Image(); i.onload = () => settle('load'); "
                        "i.onerror = () => settle('error'); i.src = '" +
                            address + "'; }");
}

TEST_F(Isolation, TheResSchemeServesTheBundleAndRefusesEverythingElse) {
    WhileRunning(dialog, [&] {
        ASSERT_TRUE(WaitForPage(dialog));
        WebKitWebView* view = NewestView();
        // Only this exact form loads. The refused list varies it one part at a time: another
        // number, a leading zero, no '#', a path form, a module path with an extra character, and
        // a different executable.
        EXPECT_EQ(LoadAsImage(view, "res:/ICON/#128"), "load");
        const std::string module = platform::ModulePathUtf8();
        const std::string refused[] = {
            "res:/ICON/#130",
            "res:/ICON/#0128",
            "res:/ICON/128",
            "res:///etc/passwd",
            platform::FormatPageAddress(module + "x", 104),
            platform::FormatPageAddress("/usr/bin/env", 104),
        };
        for (const std::string& address : refused) {
            EXPECT_EQ(LoadAsImage(view, address), "error") << address;
        }
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// Loads `address` as a web font from inside the page: "loaded" or "error".
std::string LoadAsFont(WebKitWebView* view, const std::string& address) {
    // The address goes unquoted inside url(), so it must contain no ')' or spaces.
    return AwaitSettled(view, "settle => new FontFace('Probe', 'url(" + address +
                                  ")').load().then(() => settle('loaded'), () => settle('error'))");
}

// A font's address has no fragment; that form serves the fonts and nothing else.
TEST_F(Isolation, FontsLoadByTheirOwnAddressFormOnly) {
    WhileRunning(dialog, [&] {
        ASSERT_TRUE(WaitForPage(dialog));
        WebKitWebView* view = NewestView();
        for (const char* font : {"res:/CUS/151", "res:/CUS/155", "res:/CUS/158"}) {
            EXPECT_EQ(LoadAsFont(view, font), "loaded") << font;
        }
        for (const char* not_a_font : {"res:/CUS/131", "res:/CUS/141", "res:/CUS/159"}) {
            EXPECT_EQ(LoadAsFont(view, not_a_font), "error") << not_a_font;
        }
        // Served with '#', the icon loads; served in the fragment-less form, it is refused. So
        // that form is limited to the fonts.
        EXPECT_EQ(LoadAsImage(view, "res:/ICON/#128"), "load");
        EXPECT_EQ(LoadAsImage(view, "res:/ICON/128"), "error") << "an icon by the font form";
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace
