/*
 * Emulates named mutexes to detect another running instance. CreateMutexW records a name, and
 * WaitForSingleObject claims it first as a session bus name and then, if the bus cannot answer, as
 * an abstract Unix socket. The result is success, held elsewhere, or failure. Ownership lives in
 * the KernelObject's bus connection or listening socket until ReleaseMutex drops it or the process
 * ends. Waiting never blocks: the timeout is ignored, and a handle that already holds its name
 * succeeds at once.
 */
#include "platform/instance_guard.h"

#include <gio/gio.h>
#include <glib-unix.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>

#include "platform/text.h"

struct KernelObject {
    std::string name;
    GDBusConnection* bus = nullptr;  // set while the bus name is held
    int socket_fd = -1;              // set while the abstract socket is held
    guint accept_watch = 0;
};

namespace {

constexpr guint32 kDoNotQueue = 4;
constexpr guint32 kPrimaryOwner = 1;
constexpr guint32 kAlreadyOwner = 4;
constexpr guint32 kExists = 3;
// Another user may squat on a socket name; the guard then moves on to the next one.
constexpr int kSocketNameAttempts = 16;

// A bus name element allows letters, digits, '_' and '-'; anything else is spelled in hex.
std::string BusNameFor(const std::string& name) {
    // Only letters, digits and '-' pass unchanged. Even '_' is escaped, so "app_1" becomes
    // "Name_app_5F1" and escapes cannot collide with plain text.
    std::string element = "Name_";
    for (unsigned char c : name) {
        if (g_ascii_isalnum(c) || c == '-') {
            element += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "_%02X", c);
            element += escaped;
        }
    }
    return "net.quillbright.Mutex." + element;
}

enum class Outcome { Taken, HeldElsewhere, Unavailable };

Outcome TakeBusName(KernelObject& mutex) {
    // No session bus means Unavailable, and the caller falls back to the socket.
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (bus == nullptr) {
        return Outcome::Unavailable;
    }
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", BusNameFor(mutex.name).c_str(), kDoNotQueue), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (reply == nullptr) {
        g_object_unref(bus);
        return Outcome::Unavailable;
    }
    guint32 answer = 0;
    g_variant_get(reply, "(u)", &answer);
    g_variant_unref(reply);
    // Keeping the connection in mutex.bus keeps the name owned; kAlreadyOwner covers a name this
    // connection already holds.
    if (answer == kPrimaryOwner || answer == kAlreadyOwner) {
        mutex.bus = bus;
        return Outcome::Taken;
    }
    g_object_unref(bus);
    // With kDoNotQueue, kExists means another connection owns the name. Any other answer counts as
    // the bus being unusable.
    return answer == kExists ? Outcome::HeldElsewhere : Outcome::Unavailable;
}

// An abstract address: sun_path[0] stays zero from value-initialization, and the name follows. The
// length counts only the bytes used, and long names are cut to fit. The user id in the name keeps
// users apart.
sockaddr_un AbstractAddress(const std::string& name, int attempt, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = "quillbright-mutex-" + std::to_string(getuid()) + "-" +
                             std::to_string(attempt) + "-" + name;
    const std::size_t size = std::min(text.size(), sizeof address.sun_path - 1);
    text.copy(address.sun_path + 1, size);
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
    return address;
}

// The user id of whoever listens on the address, or -1 when nobody answers.
long HolderOf(const sockaddr_un& address, socklen_t length) {
    // A nonblocking probe. If the connection succeeds, SO_PEERCRED gives the listener's user id.
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0) {
        return -1;
    }
    long uid = -1;
    if (connect(probe, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        ucred credentials{};
        socklen_t size = sizeof credentials;
        if (getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0) {
            uid = credentials.uid;
        }
    }
    close(probe);
    return uid;
}

// The listening socket exists only to hold the name. Connections, such as other instances' probes,
// are accepted and closed at once so the backlog never fills.
gboolean TurnAwayProbe(gint fd, GIOCondition, gpointer) {
    const int connection = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (connection >= 0) {
        close(connection);
    }
    return G_SOURCE_CONTINUE;
}

Outcome TakeAbstractSocket(KernelObject& mutex) {
    for (int attempt = 0; attempt < kSocketNameAttempts; ++attempt) {
        socklen_t length = 0;
        const sockaddr_un address = AbstractAddress(mutex.name, attempt, length);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            return Outcome::Unavailable;
        }
        // bind fails when the name is taken. If the holder is this user, another instance has it;
        // if it is another user or nobody answers, the next attempt number is tried.
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
            listen(fd, 8) == 0) {
            mutex.socket_fd = fd;
            mutex.accept_watch = g_unix_fd_add(fd, G_IO_IN, TurnAwayProbe, nullptr);
            return Outcome::Taken;
        }
        close(fd);
        const long holder = HolderOf(address, length);
        if (holder == static_cast<long>(getuid())) {
            return Outcome::HeldElsewhere;
        }
    }
    // When all attempts are taken by other users, no name can be claimed.
    return Outcome::Unavailable;
}

// Handles stay open until the process ends, as the kernel's would.
std::deque<std::unique_ptr<KernelObject>>& OpenHandles() {
    // Entries are never erased, so every HANDLE stays valid for the life of the process.
    static std::deque<std::unique_ptr<KernelObject>> handles;
    return handles;
}

}  // namespace

HANDLE CreateMutexW(void* /*security_attributes*/, BOOL initial_owner, LPCWSTR name) {
    // A null name is treated as empty text.
    auto* mutex = OpenHandles()
                      .emplace_back(std::make_unique<KernelObject>(KernelObject{
                          platform::ToUtf8(name != nullptr ? name : L""), nullptr, -1, 0}))
                      .get();
    if (initial_owner) {
        // The result is discarded. A later WaitForSingleObject returns success if this claim
        // worked, and tries again if it did not.
        WaitForSingleObject(mutex, 0);
    }
    return mutex;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD /*timeout_ms*/) {
    if (handle == nullptr) {
        return WAIT_FAILED;
    }
    if (handle->bus != nullptr || handle->socket_fd >= 0) {
        return WAIT_OBJECT_0;
    }
    Outcome outcome = TakeBusName(*handle);
    // A name held elsewhere on the bus does not fall back to the socket, so instances that share a
    // bus agree on one owner.
    if (outcome == Outcome::Unavailable) {
        outcome = TakeAbstractSocket(*handle);
    }
    switch (outcome) {
        case Outcome::Taken:
            return WAIT_OBJECT_0;
        case Outcome::HeldElsewhere:
            return WAIT_TIMEOUT;
        case Outcome::Unavailable:
            break;
    }
    return WAIT_FAILED;
}

BOOL ReleaseMutex(HANDLE handle) {
    if (handle == nullptr) {
        return FALSE;
    }
    // A handle holds a bus name or a socket, never both, so releasing one returns at once. The
    // ReleaseName reply is not checked.
    if (handle->bus != nullptr) {
        GVariant* reply = g_dbus_connection_call_sync(
            handle->bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "ReleaseName", g_variant_new("(s)", BusNameFor(handle->name).c_str()),
            G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        if (reply != nullptr) {
            g_variant_unref(reply);
        }
        g_object_unref(handle->bus);
        handle->bus = nullptr;
        return TRUE;
    }
    if (handle->socket_fd >= 0) {
        // The watch is removed before its descriptor is closed.
        g_source_remove(handle->accept_watch);
        close(handle->socket_fd);
        handle->socket_fd = -1;
        handle->accept_watch = 0;
        return TRUE;
    }
    return FALSE;
}
