/*
 * Runs a GLib socket service on a port the system picks, counts each incoming connection, and
 * stops, closes and releases it on destruction.
 */
#include "loopback_listener.h"

namespace harness {

LoopbackListener::LoopbackListener() : service_(g_socket_service_new()) {
    port_ = g_socket_listener_add_any_inet_port(G_SOCKET_LISTENER(service_), nullptr, nullptr);
    g_signal_connect(
        service_, "incoming",
        G_CALLBACK(+[](GSocketService*, GSocketConnection*, GObject*, gpointer self) -> gboolean {
            ++static_cast<LoopbackListener*>(self)->connections_;
            // Returning FALSE leaves the connection unhandled; nothing reads from or answers it.
            return FALSE;
        }),
        this);
    g_socket_service_start(service_);
}

LoopbackListener::~LoopbackListener() {
    g_socket_service_stop(service_);
    g_socket_listener_close(G_SOCKET_LISTENER(service_));
    g_object_unref(service_);
}

std::string LoopbackListener::Address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

}  // namespace harness
