#include "platform/system/instance_guard.h"

#include <gio/gio.h>
#include <glib-unix.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <string>

#include "platform/system/text.h"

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

// A bus name element allows letters, digits, '_' and '-'; anything else is spelled in hex.
std::string BusNameFor(const std::string& name) {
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
    if (answer == kPrimaryOwner || answer == kAlreadyOwner) {
        mutex.bus = bus;
        return Outcome::Taken;
    }
    g_object_unref(bus);
    return answer == kExists ? Outcome::HeldElsewhere : Outcome::Unavailable;
}

sockaddr_un AbstractAddress(const std::string& name, unsigned attempt, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = "quillbright-mutex-" + std::to_string(getuid()) + "-" +
                             std::to_string(attempt) + "-" + name;
    const std::size_t size = std::min(text.size(), sizeof address.sun_path - 1);
    text.copy(address.sun_path + 1, size);
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
    return address;
}

// The user id of whoever listens on the name, or -1 when nobody answers.
long ListenerOf(const std::string& name, unsigned attempt) {
    socklen_t length = 0;
    const sockaddr_un address = AbstractAddress(name, attempt, length);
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

// The holder of a name that could not be bound. A copy of this program listens a moment after
// it binds, so a name that nobody answers on is asked again once before it counts as another
// user's.
long HolderOf(const std::string& name, unsigned attempt) {
    const long listener = ListenerOf(name, attempt);
    if (listener >= 0) {
        return listener;
    }
    g_usleep(2 * G_TIME_SPAN_MILLISECOND);
    return ListenerOf(name, attempt);
}

bool IsThisUser(long uid) {
    return uid == static_cast<long>(getuid());
}

// A copy of this user's that started while more names were squatted holds a later name, beyond
// the squatted ones that follow this name; the names a copy may hold end where nobody answers.
bool HeldByThisUserFurtherOn(const std::string& name, unsigned first) {
    for (unsigned attempt = first;; ++attempt) {
        const long listener = ListenerOf(name, attempt);
        if (listener < 0) {
            return false;
        }
        if (IsThisUser(listener)) {
            return true;
        }
    }
}

gboolean TurnAwayProbe(gint fd, GIOCondition, gpointer) {
    const int connection = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (connection >= 0) {
        close(connection);
    }
    return G_SOURCE_CONTINUE;
}

// Abstract socket names carry no permissions, so another user may squat on any of them; the
// guard moves on past each squatted name, with no limit, so that squatting can delay a start
// but never refuse it.
Outcome TakeAbstractSocket(KernelObject& mutex) {
    for (unsigned attempt = 0;; ++attempt) {
        socklen_t length = 0;
        const sockaddr_un address = AbstractAddress(mutex.name, attempt, length);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            return Outcome::Unavailable;
        }
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
            listen(fd, 8) == 0) {
            if (HeldByThisUserFurtherOn(mutex.name, attempt + 1)) {
                close(fd);
                return Outcome::HeldElsewhere;
            }
            mutex.socket_fd = fd;
            mutex.accept_watch = g_unix_fd_add(fd, G_IO_IN, TurnAwayProbe, nullptr);
            return Outcome::Taken;
        }
        close(fd);
        if (IsThisUser(HolderOf(mutex.name, attempt))) {
            return Outcome::HeldElsewhere;
        }
    }
}

void ReleaseBusName(KernelObject& mutex) {
    GVariant* reply = g_dbus_connection_call_sync(
        mutex.bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "ReleaseName", g_variant_new("(s)", BusNameFor(mutex.name).c_str()), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (reply != nullptr) {
        g_variant_unref(reply);
    }
    g_object_unref(mutex.bus);
    mutex.bus = nullptr;
}

void ReleaseAbstractSocket(KernelObject& mutex) {
    g_source_remove(mutex.accept_watch);
    close(mutex.socket_fd);
    mutex.socket_fd = -1;
    mutex.accept_watch = 0;
}

// The socket is always taken, so that a copy that reaches no bus still meets one that does;
// the bus name, where a bus answers, is a second lock that no other user can squat on.
Outcome TakeGuard(KernelObject& mutex) {
    const Outcome socket = TakeAbstractSocket(mutex);
    if (socket == Outcome::HeldElsewhere) {
        return socket;
    }
    const Outcome bus = TakeBusName(mutex);
    if (bus == Outcome::HeldElsewhere) {
        if (socket == Outcome::Taken) {
            ReleaseAbstractSocket(mutex);
        }
        return bus;
    }
    return socket == Outcome::Taken || bus == Outcome::Taken ? Outcome::Taken
                                                             : Outcome::Unavailable;
}

// Logind's session identifiers are short runs of letters and digits; anything else in the
// variable is not taken for one.
constexpr std::size_t kLongestSessionId = 64;

bool IsSessionId(const char* text) {
    if (text == nullptr || *text == '\0' || std::strlen(text) > kLongestSessionId) {
        return false;
    }
    for (const char* c = text; *c != '\0'; ++c) {
        if (!g_ascii_isalnum(*c)) {
            return false;
        }
    }
    return true;
}

// The name scoped to the login session where the session is known, so that each logon of the
// user has its own; elsewhere the name is the user's alone.
std::string ScopedName(const std::string& name) {
    const char* session = g_getenv("XDG_SESSION_ID");
    return IsSessionId(session) ? name + "-session-" + session : name;
}

// Handles stay open until the process ends, as the kernel's would.
std::deque<std::unique_ptr<KernelObject>>& OpenHandles() {
    static std::deque<std::unique_ptr<KernelObject>> handles;
    return handles;
}

}  // namespace

HANDLE CreateMutexW(void* /*security_attributes*/, BOOL initial_owner, LPCWSTR name) {
    auto* mutex =
        OpenHandles()
            .emplace_back(std::make_unique<KernelObject>(KernelObject{
                ScopedName(platform::ToUtf8(name != nullptr ? name : L"")), nullptr, -1, 0}))
            .get();
    if (initial_owner) {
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
    switch (TakeGuard(*handle)) {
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
    if (handle == nullptr || (handle->bus == nullptr && handle->socket_fd < 0)) {
        return FALSE;
    }
    if (handle->bus != nullptr) {
        ReleaseBusName(*handle);
    }
    if (handle->socket_fd >= 0) {
        ReleaseAbstractSocket(*handle);
    }
    return TRUE;
}
