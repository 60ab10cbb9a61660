// A listener on the loopback interface that counts who knocks: a page that reaches it has
// made a network connection.
#pragma once

#include <gio/gio.h>

#include <string>

namespace harness {

class LoopbackListener {
  public:
    LoopbackListener();
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // "http://127.0.0.1:PORT/"
    std::string Address() const;
    guint16 port() const { return port_; }
    int connections() const { return connections_; }

  private:
    GSocketService* service_;
    guint16 port_ = 0;
    int connections_ = 0;
};

}  // namespace harness
