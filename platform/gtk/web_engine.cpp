#include "platform/gtk/web_engine.h"

#include <libsoup/soup.h>

#include <optional>
#include <string>

#include "platform/gtk/engine_sandbox.h"
#include "platform/system/module_path.h"
#include "platform/bundle/resource_bundle.h"
#include "platform/bundle/served_resource.h"

namespace platform::gtk {

// Scripts come from the bundle's files, or are the pages' own inline scripts, each admitted by
// the hash taken when the bundle was built: any other inline script, event-handler attribute or
// javascript: address is refused.
const std::string& ContentSecurityPolicy() {
    static const std::string policy =
        std::string("default-src res:; script-src res: ") + kBundleInlineScriptHashes +
        "; style-src res: 'unsafe-inline'; img-src res:; font-src res:; connect-src 'none'; "
        "media-src 'none'; object-src 'none'; frame-src 'none'; worker-src 'none'; "
        "form-action 'none'; base-uri 'none'";
    return policy;
}

namespace {

void Refuse(WebKitURISchemeRequest* request) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not a resource");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
}

void ServeResource(WebKitURISchemeRequest* request, gpointer) {
    const CatalogueEntry* entry =
        ServedEntry(webkit_uri_scheme_request_get_uri(request), ModulePathUtf8());
    const auto bytes = entry != nullptr ? LoadResourceBytes(entry->type, entry->number)
                                        : std::optional<std::string>{};
    if (!bytes) {
        Refuse(request);
        return;
    }
    GBytes* body = g_bytes_new(bytes->data(), bytes->size());
    GInputStream* stream = g_memory_input_stream_new_from_bytes(body);
    WebKitURISchemeResponse* response =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(bytes->size()));
    webkit_uri_scheme_response_set_content_type(response, entry->media_type);
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Security-Policy",
                                ContentSecurityPolicy().c_str());
    webkit_uri_scheme_response_set_http_headers(response, headers);
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(body);
}

void RefuseDownload(WebKitWebContext*, WebKitDownload* download, gpointer) {
    webkit_download_cancel(download);
}

WebKitWebContext* CreateContext() {
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    // With no memory cache every new page decodes the web fonts again, and the engine kept
    // about 0.4 MB of each completion window's fonts for good; with a small one the pages share
    // them.
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
    webkit_web_context_set_spell_checking_enabled(context, FALSE);
    ConfineWebProcesses(context);
    webkit_web_context_register_uri_scheme(context, "res", ServeResource, nullptr, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, "res");
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "res");
    g_signal_connect(context, "download-started", G_CALLBACK(RefuseDownload), nullptr);
    return context;
}

}  // namespace

WebKitWebContext* SharedWebContext() {
    static WebKitWebContext* context = CreateContext();
    return context;
}

}  // namespace platform::gtk
