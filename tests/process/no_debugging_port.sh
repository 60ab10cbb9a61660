#!/usr/bin/env bash
# The engine's remote-inspector variables, set for some other program, open no port in this one:
# otherwise any local user could run script in its pages.
source "$(dirname "$0")/lib.sh"

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

refuses_connections() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

http_port=$(free_port)
plain_port=$(free_port)
start_copy env WEBKIT_INSPECTOR_HTTP_SERVER="127.0.0.1:$http_port" \
    WEBKIT_INSPECTOR_SERVER="127.0.0.1:$plain_port" "$PROGRAM"
expect_window_shown "a copy started with both inspector variables set" || finish
for port in "$http_port" "$plain_port"; do
    check "nothing listens on port $port" refuses_connections "$port"
done
close_with_key "that copy" Escape

finish
