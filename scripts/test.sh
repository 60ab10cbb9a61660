#!/usr/bin/env bash
# Installs what the build and the tests need, builds, and runs every test level: the unit tests
# under the sanitizers, the res scheme's fuzz target for 30 s, then every CTest test under a
# private X server, a private session bus and an accessibility bus, all started and stopped here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_packages.sh test
bash scripts/build.sh sanitize

display_fd_file=$(mktemp)
bus_file=$(mktemp)
# A runtime folder of the tests' own, as a desktop session has one: the engine's sandbox keeps
# its records there.
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR=$runtime_dir
xvfb_pid=""
bus_pid=""
accessibility_group=""
cleanup() {
    [ -n "$accessibility_group" ] && kill -- "-$accessibility_group" 2>/dev/null || true
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$display_fd_file" "$bus_file"
    rm -rf "$runtime_dir"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_fd_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$display_fd_file" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -n1 "$display_fd_file")"

dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$bus_file"
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$bus_file")
bus_pid=$(sed -n 2p "$bus_file")

# The accessibility bus, for the tests that read the windows as a screen reader does; in a
# process group of its own, so that its bus and registry end with it. The other tests keep the
# toolkit off it.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
accessibility_group=$!
for _ in $(seq 100); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
export NO_AT_BRIDGE=1

ctest --test-dir build-sanitize -L unit --output-on-failure
bash scripts/fuzz.sh 30
ctest --test-dir build --output-on-failure
