/*
 * Wraps a WebKit web view as a PageView. Create builds the view with the page settings and a fresh
 * content manager, and relates it to the oldest live view so that pages share one web process. The
 * constructor wires up the bridge script, the style sheet and the signal handlers before it
 * attaches the widget to its host window. Navigate records the address and holds the load back
 * until the view is mapped and the main loop is idle, and the policy checks then admit only that
 * address. Bridge messages become PageEvents calls, and a web process that ends leads to
 * ReloadAfterDeath, which uses the same pending_load_ source as the held-back load.
 */
#include "platform/gtk/web_page_view.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/gtk/mnemonic_label.h"
#include "platform/gtk/page_bridge_script.h"
#include "platform/gtk/page_refusals.h"
#include "platform/gtk/page_settings.h"
#include "platform/gtk/web_engine.h"
#include "platform/system/module_path.h"
#include "platform/bundle/res_address.h"
#include "platform/system/text.h"

namespace platform::gtk {

namespace {

// A web process that keeps ending is not started again and again: each reload after the first
// waits twice as long as the one before, and once the page's process has ended this many times
// within a minute, a plain message takes the page's place for good.
constexpr std::size_t kDeathsBeforeGivingUp = 5;
// Microseconds, to match g_get_monotonic_time; deaths older than this are dropped before each
// count.
constexpr gint64 kDeathsWindow = 60 * G_TIME_SPAN_SECOND;
constexpr guint kSecondReloadDelayMs = 500;
constexpr char kPageFailureMessage[] = "The page could not be shown.";

// The wait before the page's load starts again after its process ended `deaths` times lately.
guint ReloadDelayMs(std::size_t deaths) {
    // The first death reloads at once and each later one doubles the wait: 2 deaths wait 500 ms, 3
    // wait 1000 and 4 wait 2000. The fifth gives up before this is asked, so the shift never goes
    // past 2.
    return deaths <= 1 ? 0 : kSecondReloadDelayMs << (deaths - 2);
}

// A new view is related to a live one so that all share one web process.
std::vector<WebKitWebView*>& LiveViews() {
    // The constructor appends and the destructor erases, in creation order, so front() is the
    // oldest view still alive.
    static std::vector<WebKitWebView*> views;
    return views;
}

// The member's text, whole: an embedded NUL is kept, so "run\0" never reads as "run".
std::string StringMember(JSCValue* object, const char* name) {
    JSCValue* member = jsc_value_object_get_property(object, name);
    std::string text;
    // A missing or non-string member yields an empty string. The bytes form carries its own
    // length, so text after a NUL survives.
    if (jsc_value_is_string(member)) {
        GBytes* bytes = jsc_value_to_string_as_bytes(member);
        gsize size = 0;
        const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
        text.assign(data != nullptr ? data : "", size);
        g_bytes_unref(bytes);
    }
    g_object_unref(member);
    return text;
}

// The member as a dispatch identifier: a number that is exactly a 32-bit integer, or nothing.
std::optional<DISPID> DispidMember(JSCValue* object, const char* name) {
    JSCValue* member = jsc_value_object_get_property(object, name);
    std::optional<DISPID> dispid;
    if (jsc_value_is_number(member)) {
        const double value = jsc_value_to_double(member);
        const auto whole = static_cast<DISPID>(jsc_value_to_int32(member));
        // The double and its 32-bit reading must agree. 3.5 reads back as 3 and is refused, and so
        // is NaN, which equals nothing.
        if (value == static_cast<double>(whole)) {
            dispid = whole;
        }
    }
    g_object_unref(member);
    return dispid;
}

}  // namespace

// Read-only access for other code; only WebPageView changes the list.
const std::vector<WebKitWebView*>& LiveWebViews() {
    return LiveViews();
}

std::unique_ptr<WebPageView> WebPageView::Create(GtkNativeWindow& host, PageEvents& events) {
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    WebKitSettings* settings = NewPageSettings();
    // A related view takes its web context from the related view. The first view was built on
    // SharedWebContext, so every later one ends up in that context too.
    WebKitWebView* related = LiveViews().empty() ? nullptr : LiveViews().front();
    GObject* created = related != nullptr
                           ? static_cast<GObject*>(g_object_new(
                                 WEBKIT_TYPE_WEB_VIEW, "related-view", related,
                                 "user-content-manager", content, "settings", settings, nullptr))
                           : static_cast<GObject*>(g_object_new(
                                 WEBKIT_TYPE_WEB_VIEW, "web-context", SharedWebContext(),
                                 "user-content-manager", content, "settings", settings, nullptr));
    // Only this function's reference to the settings is dropped; the view keeps the settings it
    // was built with.
    g_object_unref(settings);
    // If construction fails, the content manager, which nothing else holds yet, is released and
    // the caller gets null.
    if (created == nullptr) {
        g_object_unref(content);
        return nullptr;
    }
    // The new widget starts with a floating reference. Sinking it gives view_ a real reference,
    // which the destructor drops after it destroys the widget.
    auto* view = WEBKIT_WEB_VIEW(g_object_ref_sink(created));
    return std::unique_ptr<WebPageView>(new WebPageView(host, events, view, content));
}

WebPageView::WebPageView(GtkNativeWindow& host, PageEvents& events, WebKitWebView* view,
                         WebKitUserContentManager* content)
    : host_(host), events_(events), view_(view), content_(content) {
    // From here on, views created later relate to this one, until the destructor removes it.
    LiveViews().push_back(view_);
    // The detail in the signal name limits this handler to messages sent to the bridge handler.
    const std::string signal = std::string("script-message-received::") + kBridgeHandler;
    g_signal_connect(content_, signal.c_str(), G_CALLBACK(OnScriptMessage), this);
    // Registered in the bridge world only, so only scripts running in that world, such as the
    // injected bridge script, can post to it.
    webkit_user_content_manager_register_script_message_handler_in_world(content_, kBridgeHandler,
                                                                         kBridgeWorld);
    // Injected into the top frame before the page's own scripts run, in the same world as the
    // message handler.
    WebKitUserScript* script = webkit_user_script_new_for_world(
        kPageBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kBridgeWorld, nullptr, nullptr);
    webkit_user_content_manager_add_script(content_, script);
    webkit_user_script_unref(script);
    WebKitUserStyleSheet* style =
        webkit_user_style_sheet_new(kHostStyleSheet, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                    WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
    webkit_user_content_manager_add_style_sheet(content_, style);
    webkit_user_style_sheet_unref(style);

    // Each handler gets this as its data, which lets the destructor disconnect them all at once.
    // The create handler needs no data.
    g_signal_connect(view_, "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(view_, "create", G_CALLBACK(OnCreate), nullptr);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(OnWebProcessTerminated), this);
    g_signal_connect(view_, "context-menu", G_CALLBACK(OnContextMenu), this);
    RefuseOutsideRequests(view_);
    // Attaching last means the widget enters the window only after every handler, script and
    // refusal is in place.
    host_.AttachPage(GTK_WIDGET(view_));
}

WebPageView::~WebPageView() {
    // A pending idle or timeout source would otherwise run StartPendingLoad on a freed object.
    if (pending_load_ != 0) {
        g_source_remove(pending_load_);
    }
    auto& views = LiveViews();
    std::erase(views, view_);
    // This also removes Navigate's map handler if it never fired, since that handler was connected
    // with the same data.
    g_signal_handlers_disconnect_by_data(view_, this);
    g_signal_handlers_disconnect_by_data(content_, this);
    webkit_user_content_manager_unregister_script_message_handler_in_world(content_, kBridgeHandler,
                                                                           kBridgeWorld);
    gtk_widget_destroy(GTK_WIDGET(view_));
    g_object_unref(view_);
    g_object_unref(content_);
}

// A load started while the view is not yet on a mapped window, or from within the view's own
// map, is now and then held back by the engine for half a second; the page's load therefore
// starts once the main loop is idle after the view has been mapped, which the window does at
// once, out of sight, when it is shown.
void WebPageView::Navigate(const std::string& address) {
    // The latest address wins: a second call before mapping only replaces it, and the one map
    // handler loads whatever is stored by then.
    address_ = address;
    if (gtk_widget_get_mapped(GTK_WIDGET(view_))) {
        webkit_web_view_load_uri(view_, address_.c_str());
        return;
    }
    // load_on_map_ stays nonzero until the handler runs, so repeated calls connect only one
    // handler.
    if (load_on_map_ == 0) {
        load_on_map_ = g_signal_connect(view_, "map", G_CALLBACK(OnMapped), this);
    }
}

void WebPageView::OnMapped(GtkWidget*, gpointer self) {
    auto* page = static_cast<WebPageView*>(self);
    // The handler runs once: it disconnects itself and clears its id, so a later Navigate can
    // connect again.
    g_signal_handler_disconnect(page->view_, page->load_on_map_);
    page->load_on_map_ = 0;
    // A load that is already pending reads address_ when it runs, so a second source is not
    // needed.
    if (page->pending_load_ == 0) {
        page->pending_load_ = g_idle_add(&WebPageView::StartPendingLoad, page);
    }
}

gboolean WebPageView::StartPendingLoad(gpointer self) {
    auto* page = static_cast<WebPageView*>(self);
    // Cleared before loading so the field never names a finished source. Returning G_SOURCE_REMOVE
    // makes both the idle source and the timeout source one-shot.
    page->pending_load_ = 0;
    webkit_web_view_load_uri(page->view_, page->address_.c_str());
    return G_SOURCE_REMOVE;
}

void WebPageView::SetElementContent(const std::string& id, const std::string& html) {
    GVariantDict arguments;
    g_variant_dict_init(&arguments, nullptr);
    // The id and the markup travel as typed arguments of the bridge function, not as script text,
    // so quotes or tags in them cannot change the call.
    g_variant_dict_insert(&arguments, "id", "s", id.c_str());
    g_variant_dict_insert(&arguments, "html", "s", html.c_str());
    // Runs in the bridge world with no callback, so failures are not reported. The -1 means the
    // function text ends at its NUL.
    webkit_web_view_call_async_javascript_function(view_, kSetElementContentFunction, -1,
                                                   g_variant_dict_end(&arguments), kBridgeWorld,
                                                   nullptr, nullptr, nullptr, nullptr);
}

bool WebPageView::IsOwnPage(const char* address) const {
    // A null address, or a view that has never been given an address, matches nothing.
    if (address == nullptr || address_.empty()) {
        return false;
    }
    const std::string module_path = ModulePathUtf8();
    // Both sides are parsed against the module path and compared as parsed addresses. Spellings
    // that parse alike match, and an address that does not parse is never the page.
    const auto requested = ParseResAddress(address, module_path);
    return requested && requested == ParseResAddress(address_, module_path);
}

void WebPageView::OnBridgeMessage(JSCValue* message) {
    // Messages are dropped unless they are objects and the view currently shows its own page, so a
    // page reached any other way cannot raise events.
    if (!jsc_value_is_object(message) || !IsOwnPage(webkit_web_view_get_uri(view_))) {
        return;
    }
    const std::string kind = StringMember(message, "kind");
    if (kind == "ready") {
        events_.OnDocumentReady();
        // Each ready message reports the document, but the paint probe is run only until one
        // painted message has arrived. A reload after a process death reports ready again without
        // another probe.
        if (!reported_painted_) {
            webkit_web_view_evaluate_javascript(view_, kReportPaintScript, -1, kBridgeWorld,
                                                nullptr, nullptr, nullptr, nullptr);
        }
    } else if (kind == "painted") {
        reported_painted_ = true;
        host_.PagePainted();
    } else if (kind == "event") {
        // An event whose dispid is missing or is not an exact 32-bit integer is ignored.
        if (const auto event = DispidMember(message, "dispid")) {
            events_.OnElementEvent(*event, ToWide(StringMember(message, "id")));
        }
    }
}

void WebPageView::OnScriptMessage(WebKitUserContentManager*, WebKitJavascriptResult* result,
                                  gpointer self) {
    static_cast<WebPageView*>(self)->OnBridgeMessage(webkit_javascript_result_get_js_value(result));
}

void WebPageView::OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    // Only the start of a load is passed on; later stages are not reported.
    if (event == WEBKIT_LOAD_STARTED) {
        static_cast<WebPageView*>(self)->events_.OnNavigationStarting();
    }
}

gboolean WebPageView::OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer self) {
    switch (type) {
        case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
            WebKitNavigationAction* action =
                webkit_navigation_policy_decision_get_navigation_action(
                    WEBKIT_NAVIGATION_POLICY_DECISION(decision));
            const char* target =
                webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
            // A navigation is allowed only to the address the view was told to show, which also
            // covers reloads of that address.
            if (static_cast<WebPageView*>(self)->IsOwnPage(target)) {
                webkit_policy_decision_use(decision);
            } else {
                webkit_policy_decision_ignore(decision);
            }
            return TRUE;
        }
        case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
            // Responses the engine cannot display are ignored, so they are neither shown nor
            // turned into downloads.
            if (webkit_response_policy_decision_is_mime_type_supported(
                    WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
                webkit_policy_decision_use(decision);
            } else {
                webkit_policy_decision_ignore(decision);
            }
            return TRUE;
        // Any other decision, such as a request for a new window, is ignored. Returning TRUE keeps
        // the engine's default handling from running.
        default:
            webkit_policy_decision_ignore(decision);
            return TRUE;
    }
}

gboolean WebPageView::OnContextMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*,
                                    WebKitHitTestResult*, gpointer self) {
    using Command = std::pair<WebPageView*, UINT_PTR>;
    auto* page = static_cast<WebPageView*>(self);
    for (const MenuItem& item : page->events_.ContextMenuAdditions()) {
        // Separators are shown whatever their other flags say.
        if ((item.flags & MF_SEPARATOR) != 0) {
            webkit_context_menu_append(menu, webkit_context_menu_item_new_separator());
            continue;
        }
        // Each item gets its own action, named from its id. Grayed or disabled items appear but
        // cannot be chosen.
        const std::string name = "window-command-" + std::to_string(item.id);
        GSimpleAction* action = g_simple_action_new(name.c_str(), nullptr);
        g_simple_action_set_enabled(action, (item.flags & (MF_GRAYED | MF_DISABLED)) == 0);
        // The page and the command id go into a heap pair. The destroy notify frees that pair when
        // the connection goes away with the action.
        g_signal_connect_data(
            action, "activate", G_CALLBACK(+[](GSimpleAction*, GVariant*, gpointer data) {
                auto* command = static_cast<Command*>(data);
                command->first->events_.OnContextMenuCommand(command->second);
            }),
            new Command(page, item.id),
            [](gpointer data, GClosure*) { delete static_cast<Command*>(data); },
            static_cast<GConnectFlags>(0));
        // Text after a tab is dropped, so "Copy\tCtrl+C" becomes "Copy".
        const std::wstring text = item.text.substr(0, item.text.find(L'\t'));
        webkit_context_menu_append(
            menu, webkit_context_menu_item_new_from_gaction(G_ACTION(action),
                                                            MnemonicLabel(text).c_str(), nullptr));
        g_object_unref(action);
    }
    // FALSE lets the engine show the menu with these items appended.
    return FALSE;
}

GtkWidget* WebPageView::OnCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) {
    // Returning null refuses every new-window request, whatever asked for it.
    return nullptr;
}

void WebPageView::OnWebProcessTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                         gpointer self) {
    auto* page = static_cast<WebPageView*>(self);
    // Terminations the program itself asked for are left alone, and a view with no address yet has
    // nothing to reload.
    if (reason != WEBKIT_WEB_PROCESS_TERMINATED_BY_API && !page->address_.empty()) {
        page->ReloadAfterDeath();
    }
}

void WebPageView::ReloadAfterDeath() {
    const gint64 now = g_get_monotonic_time();
    // Deaths older than a minute are forgotten first, so a process that ends only now and then is
    // never given up on.
    std::erase_if(recent_deaths_, [now](gint64 death) { return now - death > kDeathsWindow; });
    recent_deaths_.push_back(now);
    // The events see a navigation start for every death, including the one that ends in the
    // message.
    events_.OnNavigationStarting();
    // Any earlier back-off timer or map-time idle load is dropped, so at most one load is
    // scheduled.
    if (pending_load_ != 0) {
        g_source_remove(pending_load_);
        pending_load_ = 0;
    }
    // Example: deaths at 0, 10, 20 and 30 seconds reload after 0, 500, 1000 and 2000 ms, and a
    // fifth death at 40 seconds puts the message in the page's place.
    if (recent_deaths_.size() >= kDeathsBeforeGivingUp) {
        host_.ReplacePageWithMessage(kPageFailureMessage);
        return;
    }
    const guint delay = ReloadDelayMs(recent_deaths_.size());
    if (delay == 0) {
        webkit_web_view_load_uri(view_, address_.c_str());
        return;
    }
    pending_load_ = g_timeout_add(delay, &WebPageView::StartPendingLoad, this);
}

}  // namespace platform::gtk
