#include "platform/gtk/engine_sandbox.h"

#include <cstdio>
#include <string>

namespace platform::gtk {

namespace {

// The engine starts its confined processes, and the bus proxy beside them, through these two
// programs, at these paths.
constexpr const char* kBubblewrap = "/usr/bin/bwrap";
constexpr const char* kBusProxy = "/usr/bin/xdg-dbus-proxy";

// The engine puts a bus proxy beside each confined process. Where no session bus answers, the
// proxy's launch fails and takes the program down, or, run as root, writes a file at the root of
// the real file system that makes every other program there believe it runs in a sandbox.
bool SessionBusAnswers() {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (bus == nullptr) {
        return false;
    }
    g_object_unref(bus);
    return true;
}

// The engine keeps a record of each confined process, and its proxies' sockets, in the runtime
// folder; without one it would put them in the user's cache folder, on disk, for good.
bool RuntimeFolderGiven() {
    const char* folder = g_getenv("XDG_RUNTIME_DIR");
    return folder != nullptr && g_path_is_absolute(folder) &&
           g_file_test(folder, G_FILE_TEST_IS_DIR);
}

// Why the engine's sandbox cannot start here, or an empty text when it can: the runtime folder
// and the session bus must be given, and bwrap must run the bus proxy in namespaces of its own,
// as the engine will, which fails where user namespaces are refused (some containers, hardened
// kernels) or either program is missing.
std::string TrialConfinementFailure() {
    if (!RuntimeFolderGiven()) {
        return "no runtime folder is given";
    }
    if (!SessionBusAnswers()) {
        return "no session bus answers";
    }
    const char* arguments[] = {kBubblewrap, "--unshare-all", "--die-with-parent", "--ro-bind", "/",
                               "/",         kBusProxy,       "--version",         nullptr};
    gchar* errors = nullptr;
    gint status = 0;
    GError* error = nullptr;
    const gboolean ran =
        g_spawn_sync(nullptr, const_cast<gchar**>(arguments), nullptr,
                     static_cast<GSpawnFlags>(G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_CLOEXEC_PIPES),
                     nullptr, nullptr, nullptr, &errors, &status, &error);
    std::string reason;
    if (!ran) {
        reason = error->message;
        g_error_free(error);
    } else if (!g_spawn_check_wait_status(status, nullptr)) {
        reason = g_strstrip(errors);
        if (reason.empty()) {
            reason = "the trial confinement failed";
        }
    }
    g_free(errors);
    return reason;
}

}  // namespace

void ConfineWebProcesses(WebKitWebContext* context) {
    const std::string failure = TrialConfinementFailure();
    if (failure.empty()) {
        webkit_web_context_set_sandbox_enabled(context, TRUE);
        return;
    }
    std::fprintf(stderr,
                 "%s: the web engine's sandbox cannot start here (%s); the pages run without it\n",
                 g_get_prgname(), failure.c_str());
}

}  // namespace platform::gtk
