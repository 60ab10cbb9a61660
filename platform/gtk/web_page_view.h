// A WebKitGTK view filling a window: navigation locked to the window's own page, new windows
// refused, events and readiness reported from the bridge script, element content written as
// data, and the page reloaded when its web process ends (with a back-off, and a plain message in
// its place once the process keeps ending).
#pragma once

#include <webkit2/webkit2.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/gtk/native_window.h"

namespace platform::gtk {

// The views alive now, oldest first.
const std::vector<WebKitWebView*>& LiveWebViews();

class WebPageView final : public PageView {
  public:
    static std::unique_ptr<WebPageView> Create(GtkNativeWindow& host, PageEvents& events);
    ~WebPageView() override;

    void Navigate(const std::string& address) override;
    void SetElementContent(const std::string& id, const std::string& html) override;

    WebKitWebView* view() const { return view_; }

  private:
    WebPageView(GtkNativeWindow& host, PageEvents& events, WebKitWebView* view,
                WebKitUserContentManager* content);

    bool IsOwnPage(const char* address) const;
    void OnBridgeMessage(JSCValue* message);
    void ReloadAfterDeath();

    static void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static void OnMapped(GtkWidget* view, gpointer self);
    static gboolean StartPendingLoad(gpointer self);
    static gboolean OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
    static GtkWidget* OnCreate(WebKitWebView* view, WebKitNavigationAction* action, gpointer);
    static void OnWebProcessTerminated(WebKitWebView* view,
                                       WebKitWebProcessTerminationReason reason, gpointer self);
    static gboolean OnContextMenu(WebKitWebView* view, WebKitContextMenu* menu, GdkEvent* event,
                                  WebKitHitTestResult* hit, gpointer self);
    static void OnScriptMessage(WebKitUserContentManager* content, WebKitJavascriptResult* result,
                                gpointer self);

    GtkNativeWindow& host_;
    PageEvents& events_;
    WebKitWebView* view_;
    WebKitUserContentManager* content_;
    std::string address_;
    gulong load_on_map_ = 0;  // the handler that starts the load once the view is mapped
    guint pending_load_ = 0;  // the source that starts it later: once idle, or after a back-off
    std::vector<gint64> recent_deaths_;  // when the page's process ended, within the last minute
    bool reported_painted_ = false;
};

}  // namespace platform::gtk
