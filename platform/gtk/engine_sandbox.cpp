#include "platform/gtk/engine_sandbox.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

// The trial: bwrap must run the bus proxy in namespaces of its own, as the engine will, which
// fails where user namespaces are refused (some containers, hardened kernels) or either program
// is missing. It runs beside the program's start; its answer is collected when the engine's
// context is made.
struct Trial {
    bool started = false;
    GPid child = 0;
    int errors = -1;      // the read end of the child's standard error
    std::string failure;  // why the trial could not even start
};

Trial& TheTrial() {
    static Trial trial;
    return trial;
}

// Everything the child wrote on its standard error, until it ends.
std::string ReadToEnd(int fd) {
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

// Waits for the trial's child and gives why it failed, or an empty text when it succeeded.
std::string CollectTrial(Trial& trial) {
    if (trial.child == 0) {
        return trial.failure;
    }
    std::string errors = ReadToEnd(trial.errors);
    close(trial.errors);
    int status = 0;
    while (waitpid(trial.child, &status, 0) < 0 && errno == EINTR) {
    }
    trial.child = 0;
    if (g_spawn_check_wait_status(status, nullptr)) {
        return "";
    }
    gchar* reason = g_strstrip(g_strdup(errors.c_str()));
    std::string failure = *reason != '\0' ? reason : "the trial confinement failed";
    g_free(reason);
    return failure;
}

// Why the engine's sandbox cannot start here, or an empty text when it can: the runtime folder
// and the session bus must be given, and the trial must succeed. The trial is collected first,
// so that its child is reaped whatever the answer.
std::string TrialConfinementFailure(Trial& trial) {
    const std::string trial_failure = CollectTrial(trial);
    if (!RuntimeFolderGiven()) {
        return "no runtime folder is given";
    }
    if (!SessionBusAnswers()) {
        return "no session bus answers";
    }
    return trial_failure;
}

}  // namespace

void StartTrialConfinement() {
    Trial& trial = TheTrial();
    trial.started = true;
    const char* arguments[] = {kBubblewrap, "--unshare-all", "--die-with-parent", "--ro-bind", "/",
                               "/",         kBusProxy,       "--version",         nullptr};
    GError* error = nullptr;
    if (!g_spawn_async_with_pipes(
            nullptr, const_cast<gchar**>(arguments), nullptr,
            static_cast<GSpawnFlags>(G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_STDOUT_TO_DEV_NULL |
                                     G_SPAWN_CLOEXEC_PIPES),
            nullptr, nullptr, &trial.child, nullptr, nullptr, &trial.errors, &error)) {
        trial.child = 0;
        trial.failure = error->message;
        g_error_free(error);
    }
}

void ConfineWebProcesses(WebKitWebContext* context) {
    Trial& trial = TheTrial();
    if (!trial.started) {
        StartTrialConfinement();
    }
    const std::string failure = TrialConfinementFailure(trial);
    if (failure.empty()) {
        webkit_web_context_set_sandbox_enabled(context, TRUE);
        return;
    }
    std::fprintf(stderr,
                 "%s: the web engine's sandbox cannot start here (%s); the pages run without it\n",
                 g_get_prgname(), failure.c_str());
}

}  // namespace platform::gtk
